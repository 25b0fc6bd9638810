<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr">
<context>
    <name>APIError</name>
    <message>
        <source>No connection. Check the internet and try again.</source>
        <translation>Bağlantı yok. İnternetinizi kontrol edip tekrar deneyin.</translation>
    </message>
    <message>
        <source>Sign-in failed. Please try again.</source>
        <translation>Oturum açılamadı. Lütfen tekrar deneyin.</translation>
    </message>
    <message>
        <source>The secure storage is locked or unavailable. Unlock your keyring and try again.</source>
        <translation>Güvenli depolama kilitli veya kullanılamıyor. Anahtar zincirinizin kilidini açıp tekrar deneyin.</translation>
    </message>
    <message>
        <source>The service's answer could not be read. Please try again later.</source>
        <translation>Hizmetin yanıtı okunamadı. Lütfen daha sonra tekrar deneyin.</translation>
    </message>
    <message>
        <source>The connection was lost before the service answered: this may not have been done.</source>
        <translation>Hizmet yanıt vermeden bağlantı koptu: bu yapılmamış olabilir.</translation>
    </message>
</context>
<context>
    <name>CallModel</name>
    <message>
        <source>The operation could not be completed.</source>
        <translation>İşlem tamamlanamadı.</translation>
    </message>
</context>
<context>
    <name>CallRow</name>
    <message>
        <source>No transcript kept</source>
        <translation>Metin saklanmadı</translation>
    </message>
</context>
<context>
    <name>Default</name>
    <message>
        <source>Something went wrong. Please try again.</source>
        <translation>Bir şeyler ters gitti. Lütfen tekrar deneyin.</translation>
    </message>
    <message>
        <source>No connection</source>
        <translation>Bağlantı yok</translation>
    </message>
    <message>
        <source>Check the internet and try again.</source>
        <translation>İnternetinizi kontrol edip tekrar deneyin.</translation>
    </message>
    <message>
        <source>Apple did not return a sign-in token.</source>
        <translation>Apple bir oturum açma belirteci döndürmedi.</translation>
    </message>
    <message>
        <source>Sign-in failed. Please try again.</source>
        <translation>Oturum açılamadı. Lütfen tekrar deneyin.</translation>
    </message>
    <message>
        <source>The sign-in could not receive Google's answer.</source>
        <translation>Oturum açmak için Google'ın yanıtı alınamadı.</translation>
    </message>
    <message>
        <source>The web browser could not be opened to sign in.</source>
        <translation>Oturum açmak için web tarayıcısı açılamadı.</translation>
    </message>
    <message>
        <source>This sign-in method is not set up yet.</source>
        <translation>Bu oturum açma yöntemi henüz ayarlanmadı.</translation>
    </message>
    <message>
        <source>You can close this page and go back to KIRUN.</source>
        <translation>Bu sayfayı kapatıp KIRUN'a dönebilirsiniz.</translation>
    </message>
    <message>
        <source>Microphone access is off</source>
        <translation>Mikrofon erişimi kapalı</translation>
    </message>
</context>
<context>
    <name>History</name>
    <message>
        <source>%1 min</source>
        <translation>%1 dk</translation>
    </message>
</context>
<context>
    <name>LiveKitRoom</name>
    <message>
        <source>Could not connect to the call's media server.</source>
        <translation>Aramanın medya sunucusuna bağlanılamadı.</translation>
    </message>
    <message>
        <source>The microphone cannot be switched on before the call is connected.</source>
        <translation>Arama bağlanmadan mikrofon açılamaz.</translation>
    </message>
    <message>
        <source>The microphone could not be switched on.</source>
        <translation>Mikrofon açılamadı.</translation>
    </message>
    <message>
        <source>The call's media server refused this call.</source>
        <translation>Aramanın medya sunucusu bu aramayı reddetti.</translation>
    </message>
</context>
<context>
    <name>Mac</name>
    <message>
        <source>Calls</source>
        <translation>Aramalar</translation>
    </message>
    <message>
        <source>Conversations</source>
        <translation>Sohbetler</translation>
    </message>
    <message>
        <source>Spaces</source>
        <translation>Alanlar</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ayarlar</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>Oturumu kapat</translation>
    </message>
    <message>
        <source>Interface language</source>
        <translation>Arayüz dili</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Kurulum</translation>
    </message>
    <message>
        <source>Call link %1</source>
        <translation>Arama bağlantısı %1</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Aç</translation>
    </message>
    <message>
        <source>New message</source>
        <translation>Yeni mesaj</translation>
    </message>
    <message>
        <source>New call proposal</source>
        <translation>Yeni arama önerisi</translation>
    </message>
    <message>
        <source>New message request</source>
        <translation>Yeni mesaj isteği</translation>
    </message>
    <message>
        <source>Your call proposal was accepted</source>
        <translation>Arama öneriniz kabul edildi</translation>
    </message>
    <message>
        <source>A call was planned</source>
        <translation>Bir arama planlandı</translation>
    </message>
    <message>
        <source>A planned call was moved</source>
        <translation>Planlanan bir aramanın zamanı değişti</translation>
    </message>
    <message>
        <source>A planned call was cancelled</source>
        <translation>Planlanan bir arama iptal edildi</translation>
    </message>
    <message>
        <source>A call starts soon</source>
        <translation>Bir arama birazdan başlıyor</translation>
    </message>
</context>
<context>
    <name>PersonCalls</name>
    <message>
        <source>Calls</source>
        <translation>Aramalar</translation>
    </message>
    <message>
        <source>Show all %1</source>
        <translation>%1 aramanın tümünü göster</translation>
    </message>
</context>
<context>
    <name>kirun::room</name>
    <message>
        <source>The media room library cannot be loaded.</source>
        <translation>Medya odası kitaplığı yüklenemiyor.</translation>
    </message>
    <message>
        <source>The media room library is damaged: it lacks functions the app needs.</source>
        <translation>Medya odası kitaplığı bozuk: uygulamanın ihtiyaç duyduğu işlevler eksik.</translation>
    </message>
    <message>
        <source>The media room library is missing. Run scripts/setup to install it.</source>
        <translation>Medya odası kitaplığı eksik. Yüklemek için scripts/setup komutunu çalıştırın.</translation>
    </message>
    <message>
        <source>The media room library is version %1, but this build needs %2. Run scripts/setup.</source>
        <translation>Medya odası kitaplığının sürümü %1, ancak bu derleme %2 sürümünü gerektiriyor. scripts/setup komutunu çalıştırın.</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>bilinmiyor</translation>
    </message>
</context>
</TS>
