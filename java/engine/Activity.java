package engine;

/** What the game runs in. The desktop has a window where a phone has its activity. */
public class Activity {
  private final String name;

  public Activity(String name) {
    this.name = name;
  }

  @Override
  public String toString() {
    return name;
  }
}
