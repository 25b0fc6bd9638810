<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr">
<context>
    <name>Default</name>
    <message>
        <source>Just a link</source>
        <translation>Yalnızca bir bağlantı</translation>
    </message>
    <message>
        <source>Call scheduled</source>
        <translation>Arama planlandı</translation>
    </message>
    <message>
        <source>Link is ready</source>
        <translation>Bağlantı hazır</translation>
    </message>
    <message>
        <source>their time %1</source>
        <translation>onların saati %1</translation>
    </message>
    <message>
        <source>The call is in %1's planner too. We will remind you both 10 minutes before.</source>
        <translation>Arama %1 adlı kişinin planlayıcısında da var. İkinize de 10 dakika önce hatırlatacağız.</translation>
    </message>
    <message>
        <source>Let's talk in KIRUN, with live translation</source>
        <translation>KIRUN'da canlı çeviriyle konuşalım</translation>
    </message>
    <message>
        <source>No calls planned yet.</source>
        <translation>Henüz planlanmış arama yok.</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Katıl</translation>
    </message>
    <message>
        <source>Schedule a call</source>
        <translation>Arama planla</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Paylaş</translation>
    </message>
    <message>
        <source>Send invitation</source>
        <translation>Davet gönder</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Kopyalandı</translation>
    </message>
    <message>
        <source>Copy link</source>
        <translation>Bağlantıyı kopyala</translation>
    </message>
    <message>
        <source>The link starts letting people in 10 minutes before the start. We will remind you with a push.</source>
        <translation>Bağlantı, başlangıçtan 10 dakika önce içeri almaya başlar. Sana bir bildirimle hatırlatacağız.</translation>
    </message>
</context>
<context>
    <name>Mac</name>
    <message>
        <source>in %1 min</source>
        <translation>%1 dk içinde</translation>
    </message>
    <message>
        <source>already started</source>
        <translation>çoktan başladı</translation>
    </message>
    <message>
        <source>for them %1</source>
        <translation>onlar için %1</translation>
    </message>
    <message>
        <source>in KIRUN</source>
        <translation>KIRUN'da</translation>
    </message>
    <message>
        <source>without KIRUN</source>
        <translation>KIRUN olmadan</translation>
    </message>
    <message>
        <source>%1 invites you to talk with live translation: %2 (%3). Everyone speaks their own language.</source>
        <translation>%1 seni canlı çeviriyle konuşmaya davet ediyor: %2 (%3). Herkes kendi dilini konuşur.</translation>
    </message>
    <message>
        <source>Copy link</source>
        <translation>Bağlantıyı kopyala</translation>
    </message>
    <message>
        <source>Next call</source>
        <translation>Sonraki arama</translation>
    </message>
    <message>
        <source>Link to the call</source>
        <translation>Aramanın bağlantısı</translation>
    </message>
    <message>
        <source>Busy</source>
        <translation>Meşgul</translation>
    </message>
    <message>
        <source>Link copied</source>
        <translation>Bağlantı kopyalandı</translation>
    </message>
    <message>
        <source>List</source>
        <translation>Liste</translation>
    </message>
</context>
<context>
    <name>Planner</name>
    <message>
        <source>Will come</source>
        <translation>Gelecek</translation>
    </message>
    <message>
        <source>Previous month</source>
        <translation>Önceki ay</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>Sonraki ay</translation>
    </message>
    <message>
        <source>Change the call</source>
        <translation>Aramayı değiştir</translation>
    </message>
    <message>
        <source>Previous days</source>
        <translation>Önceki günler</translation>
    </message>
    <message>
        <source>Next days</source>
        <translation>Sonraki günler</translation>
    </message>
</context>
</TS>
