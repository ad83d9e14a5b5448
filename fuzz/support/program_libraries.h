#pragma once
// The targets that read what last year's program or another program wrote
// convert it through the calculation libraries, as the program does: this
// year's library is bound once per process from the target's own folder
// (the build puts the libraries beside the targets), and last year's is
// found there by each conversion, which binds and releases it itself.
#include <dlfcn.h>
#include <unistd.h>

#include <QByteArray>
#include <QString>
#include <cstdlib>
#include <string>

#include "app/modules/library/calc_library.h"
#include "app/modules/library/last_year_library.h"

namespace fuzz {

inline QString OwnFolder() {
  std::string path(4096, '\0');
  const ssize_t n = readlink("/proc/self/exe", path.data(), path.size() - 1);
  if (n <= 0) std::abort();
  path.resize(static_cast<std::size_t>(n));
  return QString::fromStdString(path.substr(0, path.rfind('/') + 1));
}

// A library that cannot be bound is a broken build, not a finding.
//
// The program binds and frees last year's library around each reading; the
// target holds one more use of it for the process's life, so that freeing
// it never unmaps its code. libFuzzer keeps reading the coverage counters
// of every instrumented module it once saw, and those of an unmapped
// library would crash it after the first input.
inline void BindProgramLibraries() {
  static const bool bound = [] {
    const QString dir = OwnFolder();
    app::LoadCurrentYearLibrary(dir);
    app::SetLastYearLibraryDir(dir);
    const QByteArray lastYear = app::LastYearLibraryFileName(2018).toLocal8Bit();
    if (dlopen(lastYear.constData(), RTLD_NOW | RTLD_LOCAL) == nullptr) std::abort();
    return true;
  }();
  static_cast<void>(bound);
}

}  // namespace fuzz
