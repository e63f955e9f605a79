package com.games.gp.sdks.account.log;

import com.games.gp.sdks.Backend;

/** Structured logs: each is opened, filled field by field and sent. */
public final class LogAPI {
  private LogAPI() {}

  public static void initLogT(int kind) {
    Backend.record("initLogT", kind);
  }

  public static void sendLog(int kind) {
    Backend.record("sendLog", kind);
  }

  public static void setConsumeCardNum(int value) {
    Backend.record("setConsumeCardNum", value);
  }

  public static void setConsumeDiamondNum(int value) {
    Backend.record("setConsumeDiamondNum", value);
  }

  public static void setConsumeDistance(int value) {
    Backend.record("setConsumeDistance", value);
  }

  public static void setConsumeHeroId(String value) {
    Backend.record("setConsumeHeroId", value);
  }

  public static void setConsumeItemId(int value) {
    Backend.record("setConsumeItemId", value);
  }

  public static void setConsumeMaxLevel(int value) {
    Backend.record("setConsumeMaxLevel", value);
  }

  public static void setConsumePath(int value) {
    Backend.record("setConsumePath", value);
  }

  public static void setDeathCoinCollection(int value) {
    Backend.record("setDeathCoinCollection", value);
  }

  public static void setDeathDiamondNum(int value) {
    Backend.record("setDeathDiamondNum", value);
  }

  public static void setDeathDistance(int value) {
    Backend.record("setDeathDistance", value);
  }

  public static void setDeathGameStar(int value) {
    Backend.record("setDeathGameStar", value);
  }

  public static void setDeathGameTime(int value) {
    Backend.record("setDeathGameTime", value);
  }

  public static void setDeathHeroId(String value) {
    Backend.record("setDeathHeroId", value);
  }

  public static void setDeathItemCosts(String value) {
    Backend.record("setDeathItemCosts", value);
  }

  public static void setDeathItems(String value) {
    Backend.record("setDeathItems", value);
  }

  public static void setDeathPath(int value) {
    Backend.record("setDeathPath", value);
  }

  public static void setDeathResult(int value) {
    Backend.record("setDeathResult", value);
  }

  public static void setDeathRevieveCount(int value) {
    Backend.record("setDeathRevieveCount", value);
  }

  public static void setDeathRoadName(int value) {
    Backend.record("setDeathRoadName", value);
  }

  public static void setDeathScore(int value) {
    Backend.record("setDeathScore", value);
  }

  public static void setPageFrom(String value) {
    Backend.record("setPageFrom", value);
  }

  public static void setPageRemark(String value) {
    Backend.record("setPageRemark", value);
  }

  public static void setPageTo(String value) {
    Backend.record("setPageTo", value);
  }

  public static void setPageType(int value) {
    Backend.record("setPageType", value);
  }
}
