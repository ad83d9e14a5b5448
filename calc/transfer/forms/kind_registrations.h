#pragma once
// What registering an item asks of the library's shared texts (the kept
// copy of its path and that path's key, its row of the position tables, the
// kept copy of its symbol and that symbol's key, a sub-field's joined path,
// its caption's kept copy), remembered once per form kind. Every form of a
// kind is filled by the same map row after row, so the first form's answers
// are recorded by their place (the map's row and the registration's turn in
// it) and the next forms of the kind take them from there instead of asking
// the shared tables again.
//
// A place's answers are taken only when the registration asks exactly what
// the recorded one asked: the same path, the same parent path, the same
// symbol as given and the same position tables. Anything else (a row whose
// field the form lacks, a group made by an earlier box) is asked as before.
// The answers are the kept copies the recorded item came to hold, which
// stay where they are for as long as the library is loaded, and the same
// copies the tables give for the same texts.
//
// A kind's table is built from one form and never changes afterwards; the
// libraries do not tie a return to one thread, so the table is handed out
// as a shared constant and published under a lock.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "calc/transfer/forms/position_table.h"
#include "calc/transfer/text_key_map.h"
#include "calc/transfer/transfer_global_lists.h"
#include "shared/data_transfer_types.h"

namespace calc {

// One registration: what it asked, and the shared tables' answers.
struct TKindRegistration {
  // ---- Asked ----
  // The path (the library's kept copy: a registration asks the same with
  // that very copy or with the same text).
  const std::string* Analytic = nullptr;
  // A sub-field's parent path (kept too); nullptr for an item of its own.
  const std::string* ParentAnalytic = nullptr;
  // The symbol as the caller gave it.
  std::string Symbol;
  // Whether the item takes its symbol from its row.
  bool SymbolFromRow = false;

  // ---- Answered ----
  const TKeptKey* AnalyticKey = nullptr;
  // The path's first row among the position tables; nullptr for none.
  const vaxo::TNrPola_Analytic_Record* Row = nullptr;
  const std::string* KeptSymbol = nullptr;
  const TKeptKey* SymbolKey = nullptr;
  // A sub-field's joined path; nullptr for an item of its own.
  const TSharedTexts::TKeptJoined* Joined = nullptr;
  // The caption's kept copy; nullptr for an empty caption.
  const std::string* KeptUserSymbol = nullptr;
};

// The registrations of one kind's form, by place.
class TKindRegistrations {
 public:
  TKindRegistrations(std::vector<TSharedPositionTable> ATables,
                     std::vector<std::uint32_t> AFirstOfRow,
                     std::vector<TKindRegistration> AEntries);
  TKindRegistrations(const TKindRegistrations&) = delete;
  TKindRegistrations& operator=(const TKindRegistrations&) = delete;

  // The registration made at turn AIndex of row ARow; nullptr for none, or
  // for one that was not recorded.
  const TKindRegistration* At(std::size_t ARow, std::size_t AIndex) const noexcept;
  // The registrations of row ARow, in turn (some may be unrecorded: those
  // have no path).
  std::span<const TKindRegistration> OfRow(std::size_t ARow) const noexcept;
  // The position tables the form held: the rows answered are theirs.
  const std::vector<TSharedPositionTable>& Tables() const noexcept { return FTables; }
  std::size_t Count() const noexcept { return FEntries.size(); }

 private:
  std::vector<TSharedPositionTable> FTables;
  // Per row, where its entries begin; one more at the end.
  std::vector<std::uint32_t> FFirstOfRow;
  std::vector<TKindRegistration> FEntries;
};

using TSharedKindRegistrations = std::shared_ptr<const TKindRegistrations>;

// Where a map keeps its kind's table: empty until the first form of the kind
// has been filled to the end, then the same table for every form.
class TKindRegistrationsSlot {
 public:
  TSharedKindRegistrations Get() const;
  // Keeps ATable unless a table is kept already (two forms of the kind
  // filled at once: the first one to finish gives it).
  void Offer(TSharedKindRegistrations ATable);

 private:
  mutable std::mutex FMutex;
  TSharedKindRegistrations FTable;
};

// One map's run over one wrapper: the place of each registration, the
// kind's answers for it when there are any, and, while the kind has no
// table yet, the record of this form's answers.
class TKindRegistrationRun {
 public:
  // AKnown: the kind's table (nullptr for none yet). ATables: the position
  // tables the wrapper holds as the run begins. ARows: how many rows the map
  // part has.
  TKindRegistrationRun(TSharedKindRegistrations AKnown,
                       const std::vector<TSharedPositionTable>& ATables, std::size_t ARows);
  TKindRegistrationRun(const TKindRegistrationRun&) = delete;
  TKindRegistrationRun& operator=(const TKindRegistrationRun&) = delete;

  // The map begins row ARow (rows come in order).
  void BeginRow(std::size_t ARow) noexcept;

  // A registration's place in the run.
  struct TPlace {
    std::size_t Row = 0;
    std::size_t Index = 0;
    // The kind's registration made at this place; nullptr for none.
    const TKindRegistration* Known = nullptr;
  };
  // The place of the next registration of the wrapper; no registration is
  // known to one whose position tables differ from those the run began with.
  TPlace Next(const std::vector<TSharedPositionTable>& ATables) noexcept;
  // A registration of the current row with the path AAnalytic, for its key
  // and row alone (which depend on nothing else); nullptr for none.
  const TKindRegistration* OfPath(const std::string& AAnalytic,
                                  const std::vector<TSharedPositionTable>& ATables) const noexcept;
  // Whether the run records the registrations it is told of.
  bool Records() const noexcept { return FRecords; }
  // Records the registration made at APlace (only while Records()).
  void Record(const TPlace& APlace, TKindRegistration AEntry);

  // The table of what the run recorded; nullptr when it recorded nothing or
  // the kind had a table already.
  TSharedKindRegistrations Finish();

 private:
  bool SameTables(const std::vector<TSharedPositionTable>& ATables) const noexcept;

  TSharedKindRegistrations FKnown;
  std::vector<TSharedPositionTable> FTables;
  bool FKnownUsable = false;
  bool FRecords = false;
  std::size_t FRow = 0;
  std::size_t FIndex = 0;
  // Per row, the registrations recorded, by turn (an unrecorded turn has
  // no path).
  std::vector<std::vector<TKindRegistration>> FRecorded;
};

}  // namespace calc
