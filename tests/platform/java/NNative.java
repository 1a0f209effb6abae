package org.example.arpg;

/** Enough of the app's bridge class to exercise each kind of call. It lacks the other methods on purpose. */
public class NNative {
    private static String heard = "";

    static native void nativeFacebookCallback(int type, int value, String data);
    static native void nativeGooglePlusCallback(int type, int value, String data);
    static native void nativeTindleCallback(int type, String data, int value);
    static native void nativeMessageBoxCallback(int type, int button);
    static native void nativeIgaWorksUseCouponCallback();
    static native void nativeFBFriendInfoCallback(String nickname, String socialId, String picture);
    static native void nativeNoticeDeepLinkCallback(String json);

    public static void load(String library) {
        System.load(library);
    }

    /** The calls since this was last asked. */
    public static String takeHeard() {
        String calls = heard;
        heard = "";
        return calls;
    }

    public static boolean GP_GetHasToken() {
        return true;
    }

    public static void GP_IncrementAchievement(String id, int steps) {
        heard += id + " of " + id.codePointCount(0, id.length()) + " letters by " + steps;
    }

    public static void GP_ShowAchievement() {
        throw new IllegalStateException("not signed in");
    }

    public static void CreateMessageBox(int type, int flags, String title, String text, String first, String second) {
        heard += String.join("|", "" + type, "" + flags, title, text, first, second);
    }

    public static void ShowWebView(int x, int y, int width, int height, boolean closeButton) {
        heard += x + "," + y + " " + width + "x" + height + " " + closeButton;
    }

    public static void UpdateURL(String url) throws InterruptedException {
        onAnotherThread(() -> nativeTindleCallback(0, url, 0));
    }

    public static void GP_GetUserInfo() throws InterruptedException {
        onAnotherThread(() -> nativeGooglePlusCallback(6, 0, "player-1"));
    }

    public static void FB_GetFriendInfo() throws InterruptedException {
        onAnotherThread(() -> {
            nativeFacebookCallback(7, 0, null);
            nativeMessageBoxCallback(1, 2);
            nativeIgaWorksUseCouponCallback();
            nativeNoticeDeepLinkCallback(null);
            nativeFBFriendInfoCallback("Ann \uD83D\uDE00", "42", null);
        });
    }

    private static void onAnotherThread(Runnable callbacks) throws InterruptedException {
        Thread thread = new Thread(callbacks);
        thread.start();
        thread.join();
    }
}
