package engine;

/** The engine as Java sees it. */
public final class Player {
  /** The running activity. */
  public static Activity currentActivity = new Activity("desktop");

  private Player() {}

  /**
   * Calls a method of the scene object of that name, on the game's next step. Any thread may send;
   * a message for an unknown object or method is dropped.
   */
  public static native void sendMessage(String object, String method, String text);
}
