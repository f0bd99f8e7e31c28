// The native methods of the desktop's Java classes Game and View.
#include "AppShell/Desktop/HostView.h"
#include "AppShell/Scenes/SceneRegistry.h"
#include "Application/GameApplication.h"
#include "Engine/Engine.h"
#include "Jni/Call.h"
#include "Platform/Bridge/GameThread.h"
#include "Platform/Bridge/JavaObject.h"

using namespace engine;

namespace {

// Game_run installs this before the game launches, so a message box raised during launch already
// goes to the Java dialog.
void showMessageInWindow(const std::string& text, const std::string& title) {
    jni::call("com/lumora/kelbra/desktop/Dialogs", "showMessage", text, title);
}

/// Does what a phone would do around the game: opens the sound device while the window opens, and tells the SDK of
/// the background.
class DesktopApplication : public GameApplication {
public:
    // play() builds the application before it starts the frame loop, which is what lets the device
    // open alongside the window.
    DesktopApplication() { audio::openDeviceAside(); }

private:
    static constexpr const char* kSdk = "com/vantor/kelbragameshow/Sdk";

    // There is a window by now, and the title has not started its music yet.
    bool launch() override {
        audio::openDevice();
        return GameApplication::launch();
    }

    // This and enterForeground mirror each other: the game pauses before the SDK hears of it, and
    // the SDK resumes before the game does.
    void enterBackground() override {
        GameApplication::enterBackground();
        jni::call(kSdk, "onPause");
    }

    void enterForeground() override {
        jni::call(kSdk, "onResume");
        GameApplication::enterForeground();
    }
};

/// Plays until the window closes. A first scene goes on top of the title, so that it has something to return to.
bool play(const WindowOptions& window, const std::string& firstScene) {
    DesktopApplication application;
    const auto loop = FrameLoop::start(application, window);
    if (!loop) return false;
    if (!firstScene.empty()) SceneRegistry::open(firstScene);
    loop->run();
    director().shutDown();
    return true;
}

// Copies the Java fields into plain values. The kind crosses as a bare integer, so the Java side's
// numbers must match the values of HostView::Kind.
HostView::Item copyItem(const JavaObject& item) {
    return {.kind = static_cast<HostView::Kind>(item.integer("kind")),
            .name = item.text("name"),
            .content = item.text("content"),
            .center = {item.number("x"), item.number("y")},
            .size = {item.number("width"), item.number("height")},
            .amount = item.number("amount"),
            .number = item.integer("number")};
}

}  // namespace

// JNI finds a native method by its exported name: Game_run becomes
// Java_com_lumora_kelbra_desktop_Game_run. Renaming the Java package, class or method without the
// entry here breaks the call when it is first made.
#define DESKTOP_ENTRY(type, name) extern "C" JNIEXPORT type Java_com_lumora_kelbra_desktop_##name

DESKTOP_ENTRY(void, Game_setDataDir)(JNIEnv* env, jclass, jstring directory) {
    files::setWritablePath(jni::toString(env, directory));
}

DESKTOP_ENTRY(jstring, Game_dataDir)(JNIEnv* env, jclass) {
    return jni::toJava(env, files::writablePath());
}

// The same "sd" folder that deviceClass() in GameApplication.cpp picks by default; the two have to
// change together.
DESKTOP_ENTRY(jstring, Game_assetsDir)(JNIEnv* env, jclass) {
    return jni::toJava(env, files::assetRoot() + "sd");
}

// A line break follows each name, the last one too; with no scenes the text is empty.
DESKTOP_ENTRY(jstring, Game_sceneNames)(JNIEnv* env, jclass) {
    std::string names;
    for (const std::string& name : SceneRegistry::names()) names += name + '\n';
    return jni::toJava(env, names);
}

DESKTOP_ENTRY(jboolean, Game_run)
(JNIEnv* env, jclass, jstring title, jint width, jint height, jstring language, jstring firstScene) {
    platform::setLanguage(platform::languageOf(jni::toString(env, language)));
    platform::setMessageBoxPresenter(showMessageInWindow);
    const bool played = play({jni::toString(env, title), width, height}, jni::toString(env, firstScene));
    // Reached after a failed start too, because by then the application in play() has already
    // asked for the sound device.
    audio::shutDown();
    closeStores();
    return played;
}

DESKTOP_ENTRY(void, Game_quit)(JNIEnv*, jclass) {
    onGameThread([] { director().quit(); });
}

DESKTOP_ENTRY(void, View_nativeShow)(JNIEnv* env, jobject self, jobjectArray items) {
    // The Java references hold good only during this call, so all the game needs is copied out
    // here, on the caller's thread. The pin's height is turned over, 0.25 becoming 0.75, while the
    // items' centres pass as they come.
    const JavaObject view(env, self);
    const HostView::Description description{.id = view.integer("id"),
                                            .modal = view.flag("modal"),
                                            .yields = view.flag("yields"),
                                            .size = {view.number("width"), view.number("height")},
                                            .pin = {view.number("pinX"), 1 - view.number("pinY")},
                                            .items = JavaObject::copyAll(env, items, copyItem)};
    // Captured by value, since the description is a local that may be gone when the game thread
    // gets to it.
    onGameThread([description] { HostView::show(description); });
}

DESKTOP_ENTRY(void, View_nativeClose)(JNIEnv*, jclass, jint id) {
    onGameThread([id] { HostView::close(id); });
}
