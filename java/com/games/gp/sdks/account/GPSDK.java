package com.games.gp.sdks.account;

import com.games.gp.sdks.Backend;
import engine.Activity;

/** The account side: user data, dialogs, the store page, sharing and exit. */
public final class GPSDK {
  private static volatile SDKGetterInf game;
  private static volatile String receiver;

  private GPSDK() {}

  public static void initAPI(
      Activity activity, boolean isHorizontal, SDKGetterInf getter, String receiverName) {
    Backend.record("initAPI", activity, isHorizontal, receiverName);
    game = getter;
    receiver = receiverName;
  }

  /** The feedback dialog, which fetches the player's progress in the background. */
  public static void showActivityDialog() {
    new Thread(() -> Backend.record("showActivityDialog", game.GetActivityNeedDataJson())).start();
  }

  public static void exitGame() {
    Backend.record("exitGame", game.getUserData());
  }

  public static void shareFBWithCallback(String receiverName, boolean silent, String image) {
    Backend.record("shareFBWithCallback", receiverName, silent, image);
    Backend.answer(receiverName, "OnResult", Backend.get("share", "1"));
  }

  public static void showMailDialog() {
    Backend.record("showMailDialog");
    Backend.answer(receiver, "onMailCountChanged", "0");
  }

  public static void jumpToGP() {
    Backend.record("jumpToGP");
  }

  public static void getAdPage() {
    Backend.record("getAdPage");
  }

  public static void addMemListener() {
    Backend.record("addMemListener");
  }

  public static String getNickName() {
    return Backend.get("nickName", "Guest");
  }

  public static String getChannelId() {
    return "1000001";
  }

  public static String getUid() {
    return "guest-1";
  }

  public static int getNeverReadMailNum() {
    return 2;
  }

  public static String gethelpstr() {
    return "Drag to aim.";
  }

  public static String getaboutstr() {
    return "Hollow Fair";
  }
}
