/*
 * Answers questions about reader kinds by searching one constant table by kind, by name or by
 * virtual reader.
 */
#include "sim/reader_kind.h"

#include <algorithm>
#include <array>

namespace {
using Virtual = VirtualReader::Kind;
// Each ReaderKind needs a row, and each virtual kind a row naming it: two lookups dereference the
// search result without testing for the end.
constexpr std::array<ReaderKindEntry, 5> Kinds = {{
    {ReaderKind::Auto, "auto", true, true, std::nullopt},
    {ReaderKind::Hid, "hid", true, false, std::nullopt},
    {ReaderKind::Ftdi, "ftdi", false, true, std::nullopt},
    {ReaderKind::VirtualHid, "virtual-hid", true, false, Virtual::Hid},
    {ReaderKind::VirtualFtdi, "virtual-ftdi", false, true, Virtual::Ftdi},
}};
}  // namespace

const ReaderKindEntry& readerKindEntry(ReaderKind kind) {
  return *std::find_if(Kinds.begin(), Kinds.end(), [kind](const ReaderKindEntry& entry) { return entry.kind == kind; });
}

std::optional<ReaderKind> readerKindNamed(const QString& name) {
  for (const ReaderKindEntry& entry : Kinds)
    if (name == QLatin1String(entry.name)) return entry.kind;
  return std::nullopt;
}

QStringList readerKindNames() {
  QStringList names;
  for (const ReaderKindEntry& entry : Kinds) names << QLatin1String(entry.name);
  return names;
}

ReaderKind virtualReaderKind(VirtualReader::Kind kind) {
  // Rows of real readers hold nullopt, which equals no kind, so Virtual::Ftdi passes over them and
  // gives VirtualFtdi.
  return std::find_if(Kinds.begin(), Kinds.end(), [kind](const ReaderKindEntry& entry) {
           return entry.virtualReader == kind;
         })->kind;
}
