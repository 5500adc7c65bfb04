// The Russian translation is complete: lupdate, run over the sources into a copy of the .ts, finds no
// text that is new, unfinished or gone from the sources.

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

class TestTranslations : public QObject {
  Q_OBJECT

  // "context: source (type)" for every message whose translation lupdate marked.
  static QStringList marked(const QString& tsFile) {
    QFile file(tsFile);
    if (!file.open(QIODevice::ReadOnly)) return {"cannot read " + tsFile};
    QStringList found;
    QString context, source;
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
      if (xml.readNext() != QXmlStreamReader::StartElement) continue;
      if (xml.name() == QLatin1String("name"))
        context = xml.readElementText();
      else if (xml.name() == QLatin1String("source"))
        source = xml.readElementText();
      else if (xml.name() == QLatin1String("translation")) {
        const QString type = xml.attributes().value("type").toString();
        if (!type.isEmpty()) found << QString("%1: %2 (%3)").arg(context, source, type);
      }
    }
    if (xml.hasError()) found << xml.errorString();
    return found;
  }

 private slots:
  void everyTextIsTranslated() {
    QTemporaryDir dir;
    const QString copy = dir.filePath("zyq-rumbel_ru.ts");
    QVERIFY(QFile::copy(TS_FILE, copy));
    QProcess lupdate;
    lupdate.start(LUPDATE, {"-locations", "none", "-tr-function-alias", "translate+=phrase", SOURCE_DIR, "-ts", copy});
    QVERIFY(lupdate.waitForFinished(120000));
    QVERIFY2(lupdate.exitCode() == 0, lupdate.readAllStandardError().constData());
    const QStringList found = marked(copy);
    QVERIFY2(found.isEmpty(), qPrintable("translate these in translations/zyq-rumbel_ru.ts:\n" + found.join('\n')));
  }
};

QTEST_GUILESS_MAIN(TestTranslations)
#include "tst_translations.moc"
