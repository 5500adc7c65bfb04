// Windows: Qt's offscreen platform finds fonts by their own family names only, so each test program names
// the Liberation fonts in its font folder as the substitutes of Arial and Arial Narrow, as fontconfig does
// on Linux; the windows then measure their texts as they do there.

#include <QCoreApplication>
#include <QFont>

namespace {
void substituteDesignFonts() {
  QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
  QFont::insertSubstitution(QStringLiteral("Arial Narrow"), QStringLiteral("Liberation Sans Narrow"));
}
}  // namespace

Q_COREAPP_STARTUP_FUNCTION(substituteDesignFonts)
