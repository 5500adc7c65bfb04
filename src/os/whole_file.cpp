#include "os/whole_file.h"

#include <QSaveFile>

bool saveWholeFile(const QString& path, const QByteArray& bytes, QString* error, InPlace inPlace) {
  QSaveFile file(path);
  file.setDirectWriteFallback(inPlace == InPlace::WhereTheFolderTakesNoNewFile);
  // The flush is checked on its own: commit() does not notice a write cut short in the flush it makes
  // itself, and would put the cut file in place; without a commit the new file is thrown away.
  if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.flush() && file.commit())
    return true;
  *error = file.errorString();
  return false;
}
