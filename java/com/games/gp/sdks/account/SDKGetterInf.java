package com.games.gp.sdks.account;

/** The questions that the SDK asks of the game. */
public interface SDKGetterInf {
  String getUserData();

  String GetActivityNeedDataJson();
}
