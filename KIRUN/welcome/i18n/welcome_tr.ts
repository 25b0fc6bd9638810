<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr">
<context>
    <name>Default</name>
    <message>
        <source>This sign-in method is not set up yet.</source>
        <translation>Bu giriş yöntemi henüz ayarlanmadı.</translation>
    </message>
    <message>
        <source>Apple did not return a sign-in token.</source>
        <translation>Apple bir giriş belirteci döndürmedi.</translation>
    </message>
    <message>
        <source>The web browser could not be opened to sign in.</source>
        <translation>Giriş için web tarayıcısı açılamadı.</translation>
    </message>
    <message>
        <source>The sign-in could not receive Google's answer.</source>
        <translation>Giriş için Google'ın yanıtı alınamadı.</translation>
    </message>
    <message>
        <source>You can close this page and go back to KIRUN.</source>
        <translation>Bu sayfayı kapatıp KIRUN'a dönebilirsiniz.</translation>
    </message>
    <message>
        <source>Continue with Apple</source>
        <translation>Apple ile devam et</translation>
    </message>
    <message>
        <source>Continue with Google</source>
        <translation>Google ile devam et</translation>
    </message>
    <message>
        <source>Continue with LinkedIn</source>
        <translation>LinkedIn ile devam et</translation>
    </message>
    <message>
        <source>I accept the [terms of use](%1) and the [privacy policy](%2)</source>
        <translation>[Kullanım koşullarını](%1) ve [gizlilik politikasını](%2) kabul ediyorum</translation>
    </message>
    <message>
        <source>Sign-in failed. Please try again.</source>
        <translation>Giriş yapılamadı. Lütfen tekrar deneyin.</translation>
    </message>
</context>
<context>
    <name>Mac</name>
    <message>
        <source>Invited to a conversation? Open the link from the invitation; no sign-in needed.</source>
        <translation>Bir sohbete mi davet edildiniz? Davetteki bağlantıyı açın; giriş yapmanız gerekmez.</translation>
    </message>
    <message>
        <source>Different languages.</source>
        <translation>Farklı diller.</translation>
    </message>
    <message>
        <source>One conversation.</source>
        <translation>Tek bir sohbet.</translation>
    </message>
    <message>
        <source>Finish signing in in your browser.</source>
        <translation>Girişi tarayıcınızda tamamlayın.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
</context>
</TS>
