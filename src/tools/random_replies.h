#pragma once
// Random reader replies through the program's read path: ExchangeCommand, SimpleReadClick and the rule
// that a value read is empty or eight hexadecimal digits, and the checksum test. Most replies are
// spoiled read replies (cut short, bytes changed, odd report counts and lengths, failed reads), some are
// noise, some are whole; a seeded generator makes every run repeatable. What each read must give is
// known from how its reply was made, not from the bytes the program received.

#include <QString>
#include <cstdint>

enum class ReplyChannel { HidReports, SerialReplies };

struct RandomReplyRun {
  long long reads = 0;
  long long valuesRead = 0;   // reads that filled ValueRead
  long long checksummed = 0;  // reads whose reply passed the checksum test
  long long malformed = 0;    // ValueRead neither empty nor eight upper-case hexadecimal digits
  // ValueRead other than the value the reply was made to carry (nothing for a reply made without one, or
  // cut before its last value byte on the way), or the checksum test's verdict other than whether it
  // was made and delivered whole with the reader's checksum
  long long wrong = 0;
  QString firstProblem;  // the first malformed or wrong read, for the report
};

// `count` reads of random cells, each answered by one random reply on the channel.
RandomReplyRun runRandomReplies(ReplyChannel channel, long long count, std::uint32_t seed);
