#pragma once
// Devices that write text as characters (an enhanced metafile) take it only
// through QPainter::drawText: a glyph run reaches their paint engine without
// its characters. Their engines answer this type, and the drawing code asks
// before it draws glyph runs.
#include <QPaintEngine>
#include <QPainter>

namespace app {

inline constexpr QPaintEngine::Type kCharacterTextEngine =
    static_cast<QPaintEngine::Type>(QPaintEngine::User + 1);

// Whether the painter's device takes glyph runs with their text intact.
inline bool TakesGlyphRuns(const QPainter& painter) {
  const QPaintEngine* engine = painter.paintEngine();
  return engine == nullptr || engine->type() != kCharacterTextEngine;
}

}  // namespace app
