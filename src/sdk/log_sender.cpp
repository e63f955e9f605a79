/*
 * Builds the page, play and spending logs from plain arguments. Each method opens a log of one
 * type, sets its fields through the Java class and sends it under the same type. The start and the
 * end of a game share the play log and differ in their result code. Init must run first to bind
 * the class.
 */
#include "sdk/log_sender.h"

#include "sdk/java_classes.h"
#include "sdk/parsing.h"
#include "sdk/zarv_sdk.h"

namespace sdk {
namespace {

// Sent as the play result of a game that has just begun, where 1 is a win and 0 a loss.
constexpr int kStartCode = -100;

// Gives -1 while no mInf is set.
int GameLevel(bool isMax) { return ZarvSDK::mInf() ? ZarvSDK::mInf()->GetGameLevel(isMax) : -1; }

}  // namespace

void LogSender::Init() { mJava = Bind(kLogClass); }

void LogSender::SendPageLog(bool isPage, Text from, Text to, Text mark) {
  InitLog(LogType::页面跳转日志);
  SetPageType(isPage ? 1 : 2);
  SetPageFrom(from);
  SetPageTo(to);
  SetPageRemark(mark);
  SendLog(LogType::页面跳转日志);
}

void LogSender::SendPlayLog(int code, int revieveCount, float distance, float score, int gameTimeSeconds,
                            int coinCollection) {
  // Score and distance lose their fraction, 12.9 becoming 12. The road name field carries the game
  // level.
  InitLog(LogType::死亡日志);
  SetDeathScore(Truncate(score));
  SetDeathDistance(Truncate(distance));
  SetDeathRoadName(GameLevel(false));
  SetDeathRevieveCount(revieveCount);
  SetDeathCoinCollection(coinCollection);
  SetDeathGameTime(gameTimeSeconds);
  SetDeathResult(code);
  SendLog(LogType::死亡日志);
}

void LogSender::SendStartGameLog() { SendPlayLog(kStartCode, -1, -1, -1, 0, 0); }

void LogSender::SendGameOverLog(bool isWin, int revieveCount, float distance, float score,
                                int gameTimeSeconds, int coinCollection) {
  SendPlayLog(isWin ? 1 : 0, revieveCount, distance, score, gameTimeSeconds, coinCollection);
}

void LogSender::SendConsumeLog(bool isBuyItem, int costCount, int coinOrDiamondId, int itemIdFor,
                               int consumePath) {
  InitLog(LogType::消费日志);
  // The prefix tells a bought item from other spending: item 7 gives "1_7" or "4_7".
  SetConsumeHeroId((isBuyItem ? "1_" : "4_") + std::to_string(itemIdFor));
  SetConsumeCardNum(coinOrDiamondId);
  SetConsumeItemId(itemIdFor);
  // This field carries the game level, not a distance.
  SetConsumeDistance(GameLevel(false));
  SetConsumeDiamondNum(costCount);
  SetConsumePath(consumePath);
  SetConsumeMaxLevel(GameLevel(true));
  SendLog(LogType::消费日志);
}

}  // namespace sdk
