// Once the OpenGL driver is unloaded, the leak checker takes its global tables for leaks. Keeping it loaded
// needs no suppressions, which could hide leaks of our own.
#ifdef __SANITIZE_ADDRESS__
extern "C" int dlclose(void*) { return 0; }

// GCC 12's checker guesses the size of a loaded library's thread storage from the bytes before it, and
// crashes now and then when it scans the driver's. Weak, because the JVM tests check no leaks at all.
extern "C" [[gnu::weak]] const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }
#endif
