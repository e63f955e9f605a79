package com.games.gp.sdks.ad;

import com.games.gp.sdks.Backend;

/** Advertisements, rewarded videos and the promotion of other games. */
public final class AdSDKApi {
  private AdSDKApi() {}

  public static void ShowWithCallbackName(int position, String receiverName) {
    Backend.record("ShowWithCallbackName", position, receiverName);
    String type = position < 0 ? "1" : "0";
    Backend.answer(receiverName, Backend.get("adMethod", "OnSuccess"), Backend.get("adText", type));
  }

  public static String GetPushDataJson(boolean isOnlyOne, int position) {
    Backend.record("GetPushDataJson", isOnlyOne, position);
    return Backend.get("promotions", "[]");
  }

  public static void CallPushEvent(int id, int position) {
    Backend.record("CallPushEvent", id, position);
  }

  public static void SendGamePromotionLog(int position, String adId) {
    Backend.record("SendGamePromotionLog", position, adId);
  }
}
