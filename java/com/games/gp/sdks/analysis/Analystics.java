package com.games.gp.sdks.analysis;

import com.games.gp.sdks.Backend;

/** One-line analytics events. */
public final class Analystics {
  private Analystics() {}

  public static void Send(String category, String action, String label) {
    Backend.record("Send", category, action, label);
  }
}
