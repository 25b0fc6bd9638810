<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr">
<context>
    <name>Default</name>
    <message>
        <source>Could not disconnect. Try again.</source>
        <translation>Bağlantı kesilemedi. Tekrar dene.</translation>
    </message>
    <message>
        <source>That code is not from your account. Open Conversations on %1 and scan again.</source>
        <translation>Bu kod hesabınıza ait değil. %1 üzerinde Sohbetler’i açıp yeniden tarayın.</translation>
    </message>
    <message>
        <source>Could not connect. Try again.</source>
        <translation>Bağlanılamadı. Yeniden deneyin.</translation>
    </message>
    <message>
        <source>Connected: %1</source>
        <translation>Bağlandı: %1</translation>
    </message>
    <message>
        <source>Scan the code on %1: open Conversations in the browser.</source>
        <translation>%1 üzerindeki kodu tarayın: tarayıcıda Sohbetler’i açın.</translation>
    </message>
    <message>
        <source>Older messages can no longer be opened, here or in the browser. Start over?</source>
        <translation>Eski mesajlar artık ne burada ne de tarayıcıda açılabilecek. Baştan başlansın mı?</translation>
    </message>
    <message>
        <source>Start over</source>
        <translation>Baştan başla</translation>
    </message>
    <message>
        <source>Connect this browser?</source>
        <translation>Bu tarayıcı bağlansın mı?</translation>
    </message>
    <message>
        <source>Connect %1?</source>
        <translation>%1 bağlansın mı?</translation>
    </message>
    <message>
        <source>Connect a device</source>
        <translation>Cihaz bağla</translation>
    </message>
    <message>
        <source>Linked browsers</source>
        <translation>Bağlı tarayıcılar</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Bağlantıyı kes</translation>
    </message>
    <message>
        <source>Your messages are kept with a key that is on another device. On %1 open Profile → Messages and enter this code:</source>
        <translation>Mesajlarınız başka bir cihazdaki bir anahtarla saklanıyor. %1 üzerinde Profil → Mesajlar’ı açın ve bu kodu girin:</translation>
    </message>
    <message>
        <source>Show a code</source>
        <translation>Kod göster</translation>
    </message>
    <message>
        <source>Messages are kept encrypted: only you and the person you write to can open them. An AI translates them, automatically. No person reads your messages.</source>
        <translation>Mesajlar şifreli saklanır: yalnızca siz ve yazdığınız kişi açabilir. Bir yapay zekâ onları otomatik olarak çevirir. Mesajlarınızı hiçbir insan okumaz.</translation>
    </message>
</context>
<context>
    <name>Mac</name>
    <message>
        <source>Enter the code shown in the browser</source>
        <translation>Tarayıcıda gösterilen kodu girin</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Bağla</translation>
    </message>
</context>
<context>
    <name>People</name>
    <message>
        <source>Messages from your other devices don't arrive here</source>
        <translation>Diğer cihazlarınızdan gelen mesajlar buraya ulaşmıyor</translation>
    </message>
    <message>
        <source>They are locked with a key that is on another device. Connect this one with a code: on %1 open Profile → Messages. Or start over with a new key.</source>
        <translation>Başka bir cihazdaki bir anahtarla kilitliler. Bu cihazı bir kodla bağlayın: %1 üzerinde Profil → Mesajlar’ı açın. Ya da yeni bir anahtarla baştan başlayın.</translation>
    </message>
    <message>
        <source>Connect with a code</source>
        <translation>Kodla bağla</translation>
    </message>
</context>
</TS>
