/*
 * Turns a file-like name into a resource name, asks up to two finder functions for its bytes and
 * delivers them as a stream, as text lines or as a yes/no answer. The short forms choose the
 * finders and pass them to the forms ending in In or From, which all meet in Lookup. Text goes
 * through the stream loader into a memory buffer, so decompression happens in one place. The bytes
 * found are read where they lie, so the module holding them must stay loaded during the call.
 */
#include "app/framework/util/resources/resource_lookup.h"

#include <QBuffer>
#include <cstring>

#include "app/framework/util/resources/calc_lib_module.h"
#include "app/framework/util/resources/zlib_data.h"
#include "app/framework/util/text/code_page.h"

// The program's library carries its resource table; the test programs link
// the program's code without one.
namespace vaxo {
// Being weak, the reference links even without a definition; its address is then null, which
// ProgramResourceFinder tests before handing out a finder that would call it.
__attribute__((weak)) const ResourceTable& ModuleResources();
}

namespace app {
namespace {

constexpr char kZipMarker[4] = {'z', 'i', 'P', '\x01'};
constexpr char kZipDeflateMarker[] = "zipdeflate:";
// The literal's terminating null is not part of the marker: sizeof gives 12, the marker has 11
// bytes.
constexpr qsizetype kZipDeflateMarkerSize = sizeof(kZipDeflateMarker) - 1;

int FindInProgram(const char* name, const char* kind, const void** data, std::size_t* size) {
  return vaxo::FindResourceExport(vaxo::ModuleResources(), name, kind, data, size);
}

struct Found {
  const char* data = nullptr;
  std::size_t size = 0;
};

bool Lookup(const QString& name, TResourceFinder first, TResourceFinder library, Found& found) {
  const QByteArray resource = ResourceNameOf(name).toUtf8();
  for (TResourceFinder finder : {first, library}) {
    if (finder == nullptr) continue;
    const void* data = nullptr;
    std::size_t size = 0;
    // An answer with size 0 counts as found even with a null pointer. An empty resource therefore
    // exists for ResourceExistsIn and stops the search before the library, while loading it
    // returns false.
    if (finder(resource.constData(), "RCDATA", &data, &size) != 0 &&
        (data != nullptr || size == 0)) {
      found.data = static_cast<const char*>(data);
      found.size = size;
      return true;
    }
  }
  return false;
}

bool WriteAll(QIODevice& stream, const char* data, qsizetype size) {
  return size == 0 || stream.write(data, size) == size;
}

}  // namespace

TResourceFinder ProgramResourceFinder() {
  return &vaxo::ModuleResources != nullptr ? &FindInProgram : nullptr;
}

TResourceFinder CalcLibResourceFinder() {
  // The module is asked on every call, so a library set or replaced later is picked up without any
  // cache to reset.
  const vaxo::Module* module = CalcLibModule();
  if (module == nullptr || !module->Loaded()) return nullptr;
  return reinterpret_cast<TResourceFinder>(module->Symbol("VaxoFindResource"));
}

QString ResourceNameOf(const QString& fileName) {
  QString name = fileName;
  name.replace(u'.', u'_');
  return name;
}

bool ResourceExistsIn(const QString& name, TResourceFinder first, TResourceFinder library) {
  Found found;
  return Lookup(name, first, library, found);
}

bool LoadResourceToStreamFrom(const QString& name, QIODevice& stream, TResourceFinder first,
                              TResourceFinder library) {
  Found found;
  if (!Lookup(name, first, library, found) || found.size == 0) return false;
  const auto size = static_cast<qsizetype>(found.size);
  // The length of the marker also serves as the flag: 0 after both tests means the bytes are
  // stored plain.
  qsizetype skip = 0;
  if (size >= 4 && std::memcmp(found.data, kZipMarker, 4) == 0) {
    skip = 4;
  } else if (size >= kZipDeflateMarkerSize &&
             std::memcmp(found.data, kZipDeflateMarker, kZipDeflateMarkerSize) == 0) {
    skip = kZipDeflateMarkerSize;
  }
  if (skip == 0) return WriteAll(stream, found.data, size);
  QByteArray plain;
  const bool ok = InflateZlib(found.data + skip, size - skip, plain);
  // The write stands first in the condition so that the part inflated before an error still
  // reaches the stream; only then does the error make the result false.
  return WriteAll(stream, plain.constData(), plain.size()) && ok && !plain.isEmpty();
}

bool LoadResourceToStringsFrom(const QString& name, QStringList& list, TResourceFinder first,
                               TResourceFinder library) {
  QBuffer buffer;
  buffer.open(QIODevice::ReadWrite);
  if (!LoadResourceToStreamFrom(name, buffer, first, library)) return false;
  // The list is assigned only after a successful load, so a failure leaves the caller's lines
  // untouched.
  list = DecodeTextLines(buffer.data());
  return true;
}

bool ResourceExists(const QString& name, TResourceFinder module) {
  return ResourceExistsIn(name, module ? module : ProgramResourceFinder(), CalcLibResourceFinder());
}

bool LoadResourceToStream(const QString& name, QIODevice& stream, TResourceFinder module) {
  return LoadResourceToStreamFrom(name, stream, module ? module : ProgramResourceFinder(),
                                  CalcLibResourceFinder());
}

bool LoadResourceToStrings(const QString& name, QStringList& list, TResourceFinder module) {
  return LoadResourceToStringsFrom(name, list, module ? module : ProgramResourceFinder(),
                                   CalcLibResourceFinder());
}

}  // namespace app
