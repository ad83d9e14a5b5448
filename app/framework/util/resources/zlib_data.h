#pragma once
// zlib streams (with their zlib header) in memory.
#include <QByteArray>
#include <QString>

namespace app {

// One zlib stream of `data` at the given level (0..9).
QByteArray DeflateZlib(const QByteArray& data, int level = 9);

// Inflates one zlib stream. On failure (damaged or cut-short data) returns
// false with the reason in `error`; `out` keeps what was inflated before the
// damage. Bytes after the end of the stream are ignored.
bool InflateZlib(const char* data, qsizetype size, QByteArray& out, QString* error = nullptr);
inline bool InflateZlib(const QByteArray& data, QByteArray& out, QString* error = nullptr) {
  return InflateZlib(data.constData(), data.size(), out, error);
}

}  // namespace app
