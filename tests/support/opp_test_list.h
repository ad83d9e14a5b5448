#pragma once
// An OPP module for the tests: a resource finder that serves one packed
// "LISTA_OPP" (and optional further resources) set by the test.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <cstring>
#include <map>
#include <string>

#include "app/framework/util/resources/resource_lookup.h"
#include "app/framework/util/resources/zlib_data.h"
#include "app/framework/util/text/code_page.h"

namespace app::opp_test {

inline std::map<std::string, QByteArray>& Resources() {
  static std::map<std::string, QByteArray> resources;
  return resources;
}

extern "C" inline int FindTestOPPResource(const char* name, const char*, const void** data,
                                          std::size_t* size) {
  const auto found = Resources().find(QByteArray(name).toUpper().toStdString());
  if (found == Resources().end()) return 0;
  *data = found->second.constData();
  *size = static_cast<std::size_t>(found->second.size());
  return 1;
}

// Packs the lines as the program's list is packed (code page 1250, CR LF,
// one zlib stream) and returns the finder that serves them.
inline TResourceFinder ServeList(const QStringList& lines) {
  Resources().clear();
  Resources()["LISTA_OPP"] =
      DeflateZlib(StringToAnsi(lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")));
  return &FindTestOPPResource;
}

// An entry of 20 fields: id, KRS, name, town, flag (13), shares (16); the
// rest empty.
inline QString Entry(int id, const QString& krs, const QString& name, const QString& town = {},
                     const QString& flag = {}, const QString& shares = {}) {
  return QStringLiteral("%1,%2,\"%3\",,,%4,,,,,,,,%5,,,%6,,,")
      .arg(QString::number(id), krs, name, town, flag, shares);
}

}  // namespace app::opp_test
