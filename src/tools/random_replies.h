#pragma once
// Random reader replies through the program's read path: ExchangeCommand, SimpleReadClick and the rule
// that a value read is empty or eight hexadecimal digits. Most replies are spoiled read replies (cut
// short, bytes changed, odd report counts and lengths, failed reads), some are noise, some are whole;
// a seeded generator makes every run repeatable.

#include <QString>
#include <cstdint>

enum class ReplyChannel { HidReports, SerialReplies };

struct RandomReplyRun {
  long long reads = 0;
  long long valuesRead = 0;  // reads that filled ValueRead
  long long malformed = 0;   // ValueRead neither empty nor eight upper-case hexadecimal digits
  // ValueRead other than the four value bytes of a reply that arrived with at least FD, 01, the cell
  // and those bytes (or not empty when none did)
  long long wrong = 0;
  QString firstProblem;  // the first malformed or wrong read, for the report
};

// `count` reads of random cells, each answered by one random reply on the channel.
RandomReplyRun runRandomReplies(ReplyChannel channel, long long count, std::uint32_t seed);
