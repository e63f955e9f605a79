// Once the OpenGL driver is unloaded, the leak checker takes its global tables for leaks. Keeping it loaded
// needs no suppressions, which could hide leaks of our own.
#ifdef __SANITIZE_ADDRESS__
extern "C" int dlclose(void*) { return 0; }
#endif
