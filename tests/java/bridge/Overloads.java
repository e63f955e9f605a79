package bridge;

import engine.Activity;
import java.util.function.Supplier;

/** Static methods told apart only by the types they declare: each says which one was called. */
public final class Overloads {
  private Overloads() {}

  public static String pick(int value) {
    return "int " + value;
  }

  public static String pick(long value) {
    return "long " + value;
  }

  public static String widened(double value) {
    return "double " + value;
  }

  public static String text(Object value) {
    return "Object " + value;
  }

  public static String text(CharSequence value) {
    return "CharSequence " + value;
  }

  public static String activity(Activity activity) {
    return "Activity " + activity;
  }

  public static String activity(String name) {
    return "String " + name;
  }

  public static String either(Object first, String second) {
    return "Object, String";
  }

  public static String either(String first, Object second) {
    return "String, Object";
  }

  public static void chosen(String value) {}

  public static String chosen(Object value) {
    return "Object " + value;
  }

  public static String ask(Supplier<String> question) {
    return "asked " + question.get();
  }
}
