/*
 * Takes the version numbers from macros the build must define, and keeps the producer and product
 * names beside them as strings.
 */
#pragma once
// The program's version information.
#include <QString>

namespace talmor {

inline constexpr int kVersioneMaggiore = TALMOR_VERSION_MAJOR;
inline constexpr int kVersioneMinore = TALMOR_VERSION_MINOR;
inline constexpr int kRevisione = TALMOR_VERSION_PATCH;
inline const QString kProduttore = QStringLiteral("TALMOR");
inline const QString kProdotto = QStringLiteral("TALMOR - Gestione Tornei Scacchistici");

}  // namespace talmor
