/*
 * Packs and unpacks zlib data held in memory. Deflating is one call into a buffer sized for the
 * worst case, while inflating loops over fixed-size pieces because the final length is not known
 * beforehand.
 */
#include "app/framework/util/resources/zlib_data.h"

#include <zlib.h>

#include <algorithm>

namespace app {
namespace {

constexpr qsizetype kChunk = 32 * 1024;

}  // namespace

QByteArray DeflateZlib(const QByteArray& data, int level) {
  // The variable goes in as the buffer's capacity, an upper bound for the result, and comes back
  // as the real length, to which the array is then cut.
  uLongf size = compressBound(static_cast<uLong>(data.size()));
  QByteArray out(static_cast<qsizetype>(size), Qt::Uninitialized);
  if (compress2(reinterpret_cast<Bytef*>(out.data()), &size,
                reinterpret_cast<const Bytef*>(data.constData()), static_cast<uLong>(data.size()),
                level) != Z_OK) {
    return {};
  }
  out.truncate(static_cast<qsizetype>(size));
  return out;
}

bool InflateZlib(const char* data, qsizetype size, QByteArray& out, QString* error) {
  z_stream zs{};
  if (inflateInit(&zs) != Z_OK) {
    if (error) *error = QStringLiteral("Błąd dekompresji danych.");
    return false;
  }
  qsizetype consumed = 0;
  int rc = Z_OK;
  char buffer[kChunk];
  while (rc != Z_STREAM_END) {
    if (zs.avail_in == 0) {
      // Pieces keep the count within zlib's narrower length type: 70000 bytes are fed as 32768,
      // 32768 and 4464.
      const qsizetype take = std::min(kChunk, size - consumed);
      zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data + consumed));
      zs.avail_in = static_cast<uInt>(take);
      consumed += take;
    }
    zs.next_out = reinterpret_cast<Bytef*>(buffer);
    zs.avail_out = static_cast<uInt>(kChunk);
    rc = inflate(&zs, Z_NO_FLUSH);
    // Output is appended before the return code is judged, which keeps the part ahead of an error.
    // Earlier content of the array stays in front.
    out.append(buffer, kChunk - static_cast<qsizetype>(zs.avail_out));
    if (rc == Z_STREAM_END) break;
    // Z_BUF_ERROR alone only means that no progress was possible; with all input taken it means
    // the stream is incomplete. Empty input ends here as well.
    const bool stuck = rc == Z_BUF_ERROR && zs.avail_in == 0 && consumed >= size;
    if ((rc != Z_OK && rc != Z_BUF_ERROR) || stuck) {
      if (error) {
        *error = stuck ? QStringLiteral("Błąd dekompresji danych: dane są niepełne.")
                       : QStringLiteral("Błąd dekompresji danych: %1.")
                             .arg(QString::fromLatin1(zs.msg ? zs.msg : "uszkodzony strumień"));
      }
      inflateEnd(&zs);
      return false;
    }
    // A completely filled output buffer may leave more output pending inside zlib, so only a
    // partly filled one proves that the data has run out.
    if (rc == Z_OK && zs.avail_in == 0 && consumed >= size && zs.avail_out != 0) {
      // All input taken, no more output and no stream end: the data is cut.
      if (error) *error = QStringLiteral("Błąd dekompresji danych: dane są niepełne.");
      inflateEnd(&zs);
      return false;
    }
  }
  inflateEnd(&zs);
  return true;
}

}  // namespace app
