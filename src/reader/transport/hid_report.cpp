#include "reader/transport/hid_report.h"

#include <algorithm>

std::array<std::uint8_t, HidReportSize> BuildHidReport(const std::vector<std::uint8_t>& frame) {
  std::array<std::uint8_t, HidReportSize> report{};
  // The report carries the frame without its tail byte, as much of it as fits after the two header bytes.
  const std::size_t carried = frame.empty() ? 0 : frame.size() - 1;
  report[0] = HidReportId;
  report[1] = static_cast<std::uint8_t>(carried);
  std::copy_n(frame.begin(), std::min<std::size_t>(carried, HidReportSize - 2), report.begin() + 2);
  return report;
}
