/*
 * Records what the first form of a kind learned while registering its items and replays it for
 * later forms. A map takes the table from its TKindRegistrationsSlot and gives it to a
 * TKindRegistrationRun; BeginRow sets the row and Next numbers each registration in it. With a
 * usable table Next returns the known answer, and with no table the caller passes its answers to
 * Record. Finish packs the recorded rows into one constant table, which can then be offered to the
 * slot.
 */
#include "calc/transfer/forms/kind_registrations.h"

#include <source_location>
#include <utility>

#include "shared/exception.h"

namespace calc {

namespace {

// A programming error of the caller stops with its place.
void Require(bool ACondition, const std::source_location AWhere = std::source_location::current()) {
  if (!ACondition)
    throw vaxo::Exception(std::string("Błąd programu: ") + AWhere.file_name() + ":" +
                          std::to_string(AWhere.line()));
}

}  // namespace

TKindRegistrations::TKindRegistrations(std::vector<TSharedPositionTable> ATables,
                                       std::vector<std::uint32_t> AFirstOfRow,
                                       std::vector<TKindRegistration> AEntries)
    : FTables(std::move(ATables)),
      FFirstOfRow(std::move(AFirstOfRow)),
      FEntries(std::move(AEntries)) {
  // OfRow cuts its spans from these offsets without checking them against the entries, so the
  // closing offset must equal the entry count.
  Require(!FFirstOfRow.empty() && FFirstOfRow.back() == FEntries.size());
}

std::span<const TKindRegistration> TKindRegistrations::OfRow(std::size_t ARow) const noexcept {
  // The last offset only closes the last row: three offsets describe rows 0 and 1, and row 2 is
  // answered with an empty span.
  if (ARow + 1 >= FFirstOfRow.size()) return {};
  return std::span<const TKindRegistration>(FEntries).subspan(
      FFirstOfRow[ARow], FFirstOfRow[ARow + 1] - FFirstOfRow[ARow]);
}

const TKindRegistration* TKindRegistrations::At(std::size_t ARow,
                                                std::size_t AIndex) const noexcept {
  const std::span<const TKindRegistration> row = OfRow(ARow);
  if (AIndex >= row.size() || row[AIndex].Analytic == nullptr) return nullptr;
  return &row[AIndex];
}

TSharedKindRegistrations TKindRegistrationsSlot::Get() const {
  // The shared pointer is copied under the lock; the table itself is constant and can be read
  // after the lock is released.
  const std::lock_guard<std::mutex> lock(FMutex);
  return FTable;
}

void TKindRegistrationsSlot::Offer(TSharedKindRegistrations ATable) {
  if (ATable == nullptr) return;
  const std::lock_guard<std::mutex> lock(FMutex);
  if (FTable == nullptr) FTable = std::move(ATable);
}

TKindRegistrationRun::TKindRegistrationRun(TSharedKindRegistrations AKnown,
                                           const std::vector<TSharedPositionTable>& ATables,
                                           std::size_t ARows)
    : FKnown(std::move(AKnown)), FTables(ATables) {
  // A kind's answers hold for the position tables they were found in.
  FKnownUsable = FKnown != nullptr && FKnown->Tables() == FTables;
  // A kind with a table that does not fit this wrapper is not recorded again; the run then neither
  // knows nor records.
  FRecords = FKnown == nullptr;
  if (FRecords) FRecorded.resize(ARows);
}

bool TKindRegistrationRun::SameTables(
    const std::vector<TSharedPositionTable>& ATables) const noexcept {
  return ATables == FTables;
}

void TKindRegistrationRun::BeginRow(std::size_t ARow) noexcept {
  FRow = ARow;
  FIndex = 0;
}

TKindRegistrationRun::TPlace TKindRegistrationRun::Next(
    const std::vector<TSharedPositionTable>& ATables) noexcept {
  // The turn advances whether or not an answer is known, so later registrations in the row keep
  // their places.
  TPlace place{FRow, FIndex++, nullptr};
  if (FKnownUsable && SameTables(ATables)) place.Known = FKnown->At(place.Row, place.Index);
  return place;
}

const TKindRegistration* TKindRegistrationRun::OfPath(
    const std::string& AAnalytic, const std::vector<TSharedPositionTable>& ATables) const noexcept {
  if (!FKnownUsable || !SameTables(ATables)) return nullptr;
  for (const TKindRegistration& entry : FKnown->OfRow(FRow))
    if (entry.Analytic != nullptr && (entry.Analytic == &AAnalytic || *entry.Analytic == AAnalytic))
      return &entry;
  return nullptr;
}

void TKindRegistrationRun::Record(const TPlace& APlace, TKindRegistration AEntry) {
  Require(FRecords && APlace.Row < FRecorded.size());
  std::vector<TKindRegistration>& row = FRecorded[APlace.Row];
  // Skipped turns become entries without a path: recording turn 2 in an empty row leaves 0 and 1
  // blank, and At answers nullptr for them.
  if (row.size() <= APlace.Index) row.resize(APlace.Index + 1);
  row[APlace.Index] = std::move(AEntry);
}

TSharedKindRegistrations TKindRegistrationRun::Finish() {
  if (!FRecords) return nullptr;
  std::vector<std::uint32_t> firstOfRow;
  firstOfRow.reserve(FRecorded.size() + 1);
  std::size_t count = 0;
  // Rows of 2, 0 and 3 registrations give the offsets 0, 2, 2 and 5; an empty row begins where the
  // next one does.
  for (const std::vector<TKindRegistration>& row : FRecorded) {
    firstOfRow.push_back(static_cast<std::uint32_t>(count));
    count += row.size();
  }
  firstOfRow.push_back(static_cast<std::uint32_t>(count));
  if (count == 0) return nullptr;
  std::vector<TKindRegistration> entries;
  entries.reserve(count);
  for (std::vector<TKindRegistration>& row : FRecorded)
    for (TKindRegistration& entry : row) entries.push_back(std::move(entry));
  FRecorded.clear();
  // The recorded entries have been moved out, so a second Finish gives nullptr and a later Record
  // throws.
  FRecords = false;
  return std::make_shared<const TKindRegistrations>(std::move(FTables), std::move(firstOfRow),
                                                    std::move(entries));
}

}  // namespace calc
