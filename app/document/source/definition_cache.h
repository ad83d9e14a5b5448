#pragma once
// The form definitions read so far in this process, by the project and block
// they came from. An entry serves only the very text it was read from: a
// project file replaced or edited since, or a resource of other content
// under the same name, is read again.
#include <QByteArray>
#include <QString>
#include <cstdint>
#include <map>
#include <memory>

#include "app/document/source/parsed_definition.h"

namespace app {

class TDefinitionCache {
 public:
  // The definition of Text (a definition block's content, behind its header
  // line) kept under Key, read now when none is kept for that text. Throws
  // what reading throws; nil when the text cannot be kept as a pattern.
  std::shared_ptr<const TParsedDefinition> Get(const QString& Key, const QByteArray& Text,
                                               int DefPageNum);
  void Clear();
  int Count() const { return static_cast<int>(FEntries.size()); }
  // How many texts were read, for the tests.
  int Reads() const { return FReads; }

 private:
  struct TEntry {
    QByteArray Text;
    int DefPageNum = 0;
    std::shared_ptr<const TParsedDefinition> Definition;
    std::uint64_t LastUse = 0;
  };
  // More than the program's own projects, fewer than a session of user
  // projects could pile up.
  static constexpr std::size_t kMaxEntries = 48;

  std::map<QString, TEntry> FEntries;
  std::uint64_t FUses = 0;
  int FReads = 0;
};

// The process-wide cache the document window reads its projects through.
TDefinitionCache& DefinitionCache();

}  // namespace app
