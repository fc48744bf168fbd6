#include "platform/ui/browser_module.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QOpenGLContext>
#include <QPluginLoader>

#include "platform/ui/browser_engine.h"

// Sets the application's global OpenGL context, which Qt makes at start when
// Qt::AA_ShareOpenGLContexts is set before the application. QtGui exports it;
// no public header declares it.
Q_GUI_EXPORT void qt_gl_set_global_share_context(QOpenGLContext* context);

namespace zorvik::ui {
namespace {

// The engine draws through a context shared with the application's global
// one and fails without it. Asking Qt for it at start costs the start a
// graphics driver (some 150 ms with a software one); here it is made only
// when the engine is about to be loaded, as Qt would have made it. It lives
// as long as the process: Qt deletes its own just before it closes the
// display, which this code cannot do.
void provideGlobalShareContext() {
    if (QOpenGLContext::globalShareContext() != nullptr) {
        return;
    }
    auto* context = new QOpenGLContext;
    context->setFormat(QSurfaceFormat::defaultFormat());
    context->create();  // when it cannot be made the engine draws without it
    qt_gl_set_global_share_context(context);
}

// The engine reports its whole set-up, some twenty lines, as information
// when it first starts; its warnings and errors still show.
void quietenEngineSetUpReport() {
    QLoggingCategory::setFilterRules(QStringLiteral("qt.webenginecontext.info=false"));
}

}  // namespace

QStringList BrowserModulePlaces() {
    const QString file = QString::fromLatin1(kBrowserModuleFile);
    QStringList places{QCoreApplication::applicationDirPath() + u'/' + file};
    const QString built = QStringLiteral(ZORVIK_PROGRAM_DIR "/") + file;
    if (!places.contains(built)) {
        places.append(built);
    }
    return places;
}

LoadedBrowserEngine LoadBrowserEngine(const QStringList& places) {
    LoadedBrowserEngine loaded;
    for (const QString& place : places) {
        if (!QFileInfo::exists(place)) {
            continue;
        }
        provideGlobalShareContext();
        quietenEngineSetUpReport();
        QPluginLoader loader(place);
        QObject* instance = loader.instance();
        loaded.engine = qobject_cast<BrowserEngine*>(instance);
        if (loaded.engine != nullptr) {
            return loaded;
        }
        loaded.failure = instance != nullptr ? place + QStringLiteral(" is not a browser module")
                                             : loader.errorString();
    }
    if (loaded.failure.isEmpty()) {
        loaded.failure =
            QStringLiteral("%1 not found in %2")
                .arg(QString::fromLatin1(kBrowserModuleFile), places.join(QStringLiteral(", ")));
    }
    return loaded;
}

}  // namespace zorvik::ui
