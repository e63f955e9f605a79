package com.games.gp.sdks.account.rank;

import com.games.gp.sdks.Backend;

/** Leaderboards and player-versus-player records. The last argument names the answering method. */
public final class RankAPI {
  private RankAPI() {}

  public static void setRanksT(
      String type, float score, float scoreExt, String rules, String method) {
    Backend.record("setRanksT", type, score, scoreExt, rules, method);
    answer(method);
  }

  public static void getRanksT(String type, int limit, String rules, String method) {
    Backend.record("getRanksT", type, limit, rules, method);
    answer(method);
  }

  public static void setPvpArchiveT(String data, String method) {
    Backend.record("setPvpArchiveT", data, method);
    answer(method);
  }

  public static void getPvpArchiveT(String type, String method) {
    Backend.record("getPvpArchiveT", type, method);
    answer(method);
  }

  public static void getPvpRankT(String type, int start, int end, boolean old, String method) {
    Backend.record("getPvpRankT", type, start, end, old, method);
    answer(method);
  }

  public static void setPvpRankT(String type, float change, String method) {
    Backend.record("setPvpRankT", type, change, method);
    answer(method);
  }

  public static void getPvpRivalT(String type, String fuid, String method) {
    Backend.record("getPvpRivalT", type, fuid, method);
    answer(method);
  }

  public static void getPvpNearUsersT(String type, float score, String method) {
    Backend.record("getPvpNearUsersT", type, score, method);
    answer(method);
  }

  public static void getCommonDataT(String action, String param, String method) {
    Backend.record("getCommonDataT", action, param, method);
    answer(method);
  }

  private static void answer(String method) {
    Backend.answer("SDKLinkUI", method, Backend.get("ranks", "{}"));
  }
}
