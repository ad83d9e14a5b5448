#pragma once
// The keys of the section "Params" that the options pages edit; the whole
// program reads them through GetParam.
#include <QString>

namespace app {

inline const QString kShowHint = QStringLiteral("ShowHint");
inline const QString kAALevel = QStringLiteral("AALevel");
inline const QString kAALevelPrint = QStringLiteral("AALevelPrint");
inline const QString kAspectRatio = QStringLiteral("AspectRatio");
inline const QString kAspectRatioPrinter = QStringLiteral("AspectRatioPrinter");
inline const QString kScaleStep = QStringLiteral("ScaleStep");
inline const QString kScaleDefs = QStringLiteral("ScaleDefs");
inline const QString kBeginScaleId = QStringLiteral("BeginScaleId");
inline const QString kBeginScale = QStringLiteral("BeginScale");
inline const QString kBeginDocScaleId = QStringLiteral("BeginDocScaleId");
inline const QString kBeginDocScale = QStringLiteral("BeginDocScale");
inline const QString kAutoDict = QStringLiteral("AutoDict");
inline const QString kAutoFill = QStringLiteral("AutoFill");
inline const QString kAutoSave = QStringLiteral("AutoSave");
inline const QString kAutoSaveCount = QStringLiteral("AutoSaveCount");
inline const QString kUpperCaseDef = QStringLiteral("UpperCaseDef");
inline const QString kUpperCaseDoc = QStringLiteral("UpperCaseDoc");
inline const QString kFontNameDoc = QStringLiteral("FontNameDoc");
inline const QString kFontStyleDoc = QStringLiteral("FontStyleDoc");
inline const QString kFontDoc = QStringLiteral("FontDoc");
inline const QString kFontColorDoc = QStringLiteral("FontColorDoc");
inline const QString kInfo1Proc = QStringLiteral("Info1Proc");

// The blue of the data, a colour value with red in the low byte.
inline constexpr int kFontColorBlue = 16711680;

}  // namespace app
