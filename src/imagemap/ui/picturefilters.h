// The picture dialogs' filters: every picture kind the program reads, then each kind.
#pragma once

#include <QCoreApplication>
#include <vector>

#include "platform/dialogs.h"

namespace quorel {

inline std::vector<platform::TFileFilter> PictureFilters() {
  // The descriptions in the user's language; the patterns as they are.
  auto text = [](const char* description) {
    return QCoreApplication::translate("ImageMap", description).toStdString();
  };
  return {{text(QT_TRANSLATE_NOOP("ImageMap",
                                  "All (*.jpg;*.jpeg;*.gif;*.bmp;*.ico;*.emf;*.wmf;*.png;*.webp)")),
           "*.jpg;*.jpeg;*.gif;*.bmp;*.ico;*.emf;*.wmf;*.png;*.webp"},
          {text(QT_TRANSLATE_NOOP("ImageMap", "JPEG Image File (*.jpg)")), "*.jpg"},
          {text(QT_TRANSLATE_NOOP("ImageMap", "JPEG Image File (*.jpeg)")), "*.jpeg"},
          {text(QT_TRANSLATE_NOOP("ImageMap", "Graphics Interchange Format (*.gif)")), "*.gif"},
          {text(QT_TRANSLATE_NOOP("ImageMap", "Bitmaps (*.bmp)")), "*.bmp"},
          {text(QT_TRANSLATE_NOOP("ImageMap", "Icons (*.ico)")), "*.ico"},
          {text(QT_TRANSLATE_NOOP("ImageMap", "Enhanced Metafiles (*.emf)")), "*.emf"},
          {text(QT_TRANSLATE_NOOP("ImageMap", "Metafiles (*.wmf)")), "*.wmf"},
          {text(QT_TRANSLATE_NOOP("ImageMap", "Portable Network Graphics (*.png)")), "*.png"},
          {text(QT_TRANSLATE_NOOP("ImageMap", "WebP Images (*.webp)")), "*.webp"}};
}

}  // namespace quorel
