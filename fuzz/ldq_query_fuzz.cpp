// Fuzzing of the reading of one row of data that the accounting program's
// access module (Ledgora32) hands out: the input's first four bytes are the
// number of fields the row claims (little-endian, any value), the rest, cut
// at line feeds, the fields "name=value" the module gives by their index;
// an index beyond them gives an empty field. A row is read as lines or
// refused with the one exception type; a claim the row cannot hold must
// neither hang the reading nor take memory without bound.
#include <QStringList>
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "app/modules/imports/ledgora/ledgora_taxpayers.h"
#include "fuzz/support/fuzz_input.h"
#include "shared/exception.h"
#include "shared/interface.h"
#include "shared/ldq_db_access.h"

namespace {

class TFuzzQuery : public vaxo::TInterfacedObject<vaxo::IDataQuery> {
 public:
  TFuzzQuery(std::int32_t count, std::vector<std::string_view> fields)
      : FCount(count), FFields(std::move(fields)) {}
  void Reserved3() noexcept override {}
  void Reserved4() noexcept override {}
  void SetDateFormat(std::string_view) noexcept override {}
  void Reserved6() noexcept override {}
  std::int32_t FieldCount() noexcept override { return FCount; }
  void GetField(std::int32_t Index, std::string* Name, std::string* Value) noexcept override {
    Name->clear();
    Value->clear();
    if (Index < 0 || static_cast<std::size_t>(Index) >= FFields.size()) return;
    const std::string_view field = FFields[static_cast<std::size_t>(Index)];
    const std::size_t eq = field.find('=');
    Name->assign(field.substr(0, eq));
    if (eq != std::string_view::npos) Value->assign(field.substr(eq + 1));
  }
  std::int32_t LinkedId() noexcept override { return 0; }

 private:
  std::int32_t FCount;
  std::vector<std::string_view> FFields;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 4) return 0;
  std::uint32_t claimed = 0;
  for (int i = 3; i >= 0; --i) claimed = (claimed << 8) | data[i];
  std::int32_t count = 0;
  std::memcpy(&count, &claimed, sizeof count);
  const auto query = vaxo::MakeInterfaced<TFuzzQuery>(
      count, fuzz::SplitAt(fuzz::AsText(data + 4, size - 4), '\n'));
  try {
    const QStringList lines = app::LDQReadQuery(query.get());
    if (lines.size() > std::max(count, 0)) std::abort();
  } catch (const vaxo::Exception&) {
  }
  return 0;
}
