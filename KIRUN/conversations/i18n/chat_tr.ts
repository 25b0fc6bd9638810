<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr">
<context>
    <name>Default</name>
    <message>
        <source>%1 can't receive voice messages yet: ask them to open KIRUN and update the app.</source>
        <translation>%1 henüz sesli mesaj alamıyor: KIRUN'u açıp uygulamayı güncellemesini iste.</translation>
    </message>
    <message>
        <source>A short note</source>
        <translation>Kısa bir not</translation>
    </message>
    <message>
        <source>Again</source>
        <translation>Tekrar</translation>
    </message>
    <message>
        <source>Copy link</source>
        <translation>Bağlantıyı kopyala</translation>
    </message>
    <message>
        <source>Encrypted</source>
        <translation>Şifreli</translation>
    </message>
    <message>
        <source>Invite to a call</source>
        <translation>Aramaya davet et</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Katıl</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Record a voice message</source>
        <translation>Sesli mesaj kaydet</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Bildir</translation>
    </message>
    <message>
        <source>Schedule a call</source>
        <translation>Arama planla</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Gönder</translation>
    </message>
    <message>
        <source>Send by e-mail</source>
        <translation>E-postayla gönder</translation>
    </message>
    <message>
        <source>Send the link again</source>
        <translation>Bağlantıyı tekrar gönder</translation>
    </message>
    <message>
        <source>Send voice message</source>
        <translation>Sesli mesajı gönder</translation>
    </message>
    <message>
        <source>The recording is too short.</source>
        <translation>Kayıt çok kısa.</translation>
    </message>
    <message>
        <source>We couldn't hear any words. Please record again.</source>
        <translation>Hiç kelime duyamadık. Lütfen tekrar kaydet.</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Dün</translation>
    </message>
    <message>
        <source>in %1 min</source>
        <translation>%1 dk sonra</translation>
    </message>
    <message>
        <source>link sent</source>
        <translation>bağlantı gönderildi</translation>
    </message>
    <message>
        <source>their time %1</source>
        <translation>onların saati %1</translation>
    </message>
</context>
<context>
    <name>People</name>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopyala</translation>
    </message>
    <message>
        <source>Delete for everyone</source>
        <translation>Herkesten sil</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Düzenle</translation>
    </message>
    <message>
        <source>Editing a message</source>
        <translation>Mesaj düzenleniyor</translation>
    </message>
    <message>
        <source>Listen</source>
        <translation>Dinle</translation>
    </message>
    <message>
        <source>Message deleted</source>
        <translation>Mesaj silindi</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>Mesajlar</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Daha fazla</translation>
    </message>
    <message>
        <source>Not translated</source>
        <translation>Çevrilmedi</translation>
    </message>
    <message>
        <source>Record again</source>
        <translation>Yeniden kaydet</translation>
    </message>
    <message>
        <source>Report sent</source>
        <translation>Bildirim gönderildi</translation>
    </message>
    <message>
        <source>Voice message</source>
        <translation>Sesli mesaj</translation>
    </message>
    <message>
        <source>We will look into it. Thank you.</source>
        <translation>İnceleyeceğiz. Teşekkürler.</translation>
    </message>
    <message>
        <source>edited</source>
        <translation>düzenlendi</translation>
    </message>
</context>
</TS>
