package engine;

import java.lang.reflect.InvocationHandler;
import java.lang.reflect.Method;
import java.lang.reflect.Proxy;

/** Lets the game implement an interface whose methods take nothing and return a text. */
final class NativeProxy implements InvocationHandler {
  private final int id;

  private NativeProxy(int id) {
    this.id = id;
  }

  static Object create(Class<?> type, int id) {
    return Proxy.newProxyInstance(type.getClassLoader(), new Class<?>[] {type}, new NativeProxy(id));
  }

  @Override
  public Object invoke(Object proxy, Method method, Object[] arguments) throws Exception {
    if (method.getDeclaringClass() == Object.class) return method.invoke(this, arguments);
    return answer(id, method.getName());
  }

  /** Off the game's thread this waits for the next step, and gives "" when none comes. */
  private static native String answer(int id, String method);
}
