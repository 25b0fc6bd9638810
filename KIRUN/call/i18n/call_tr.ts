<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr">
<context>
    <name>Default</name>
    <message>
        <source>Connecting…</source>
        <translation>Bağlanıyor…</translation>
    </message>
    <message>
        <source>You are in the call</source>
        <translation>Görüşmedesin</translation>
    </message>
    <message>
        <source>Same language, no translation</source>
        <translation>Aynı dil, çeviri yok</translation>
    </message>
    <message>
        <source>Translation is on</source>
        <translation>Çeviri açık</translation>
    </message>
    <message>
        <source>Reconnecting…</source>
        <translation>Yeniden bağlanıyor…</translation>
    </message>
    <message>
        <source>Microphone access is off</source>
        <translation>Mikrofon erişimi kapalı</translation>
    </message>
    <message>
        <source>Could not connect. Try again.</source>
        <translation>Bağlanılamadı. Tekrar dene.</translation>
    </message>
    <message>
        <source>The call starts by itself</source>
        <translation>Görüşme kendiliğinden başlar</translation>
    </message>
    <message>
        <source>You hear each other directly</source>
        <translation>Birbirinizi doğrudan duyuyorsunuz</translation>
    </message>
    <message>
        <source>You hear only the translation</source>
        <translation>Yalnızca çeviriyi duyarsın</translation>
    </message>
    <message>
        <source>Both of you allowed keeping the text of this call</source>
        <translation>İkiniz de bu görüşmenin metninin saklanmasına izin verdiniz</translation>
    </message>
    <message>
        <source>The text is not kept: the other person did not allow it</source>
        <translation>Metin saklanmıyor: diğer kişi izin vermedi</translation>
    </message>
    <message>
        <source>The conversation has ended</source>
        <translation>Görüşme sona erdi</translation>
    </message>
    <message>
        <source>A link works while the conversation lasts. Ask for a new one.</source>
        <translation>Bağlantı görüşme sürdükçe çalışır. Yeni bir tane iste.</translation>
    </message>
    <message>
        <source>The link has expired</source>
        <translation>Bağlantının süresi doldu</translation>
    </message>
    <message>
        <source>An unused link works for 24 hours. Ask for a new one.</source>
        <translation>Kullanılmayan bir bağlantı 24 saat geçerlidir. Yeni bir tane iste.</translation>
    </message>
    <message>
        <source>Two people are already talking</source>
        <translation>İki kişi zaten konuşuyor</translation>
    </message>
    <message>
        <source>A conversation is for two. Ask for a new link if this is a mistake.</source>
        <translation>Bir görüşme iki kişiliktir. Bu bir hataysa yeni bir bağlantı iste.</translation>
    </message>
    <message>
        <source>The call was cancelled</source>
        <translation>Görüşme iptal edildi</translation>
    </message>
    <message>
        <source>The organiser cancelled it. Ask for a new link if you still want to talk.</source>
        <translation>Düzenleyen iptal etti. Hâlâ konuşmak istiyorsan yeni bir bağlantı iste.</translation>
    </message>
    <message>
        <source>The call hasn't started yet</source>
        <translation>Görüşme henüz başlamadı</translation>
    </message>
    <message>
        <source>Come back at the start time. Entry opens 10 minutes before it.</source>
        <translation>Başlangıç saatinde geri gel. Giriş 10 dakika önce açılır.</translation>
    </message>
    <message>
        <source>There is no such link</source>
        <translation>Böyle bir bağlantı yok</translation>
    </message>
    <message>
        <source>Check that the link was copied in full, or ask for a new one.</source>
        <translation>Bağlantının tamamen kopyalandığını kontrol et ya da yeni bir tane iste.</translation>
    </message>
    <message>
        <source>You</source>
        <translation>Sen</translation>
    </message>
    <message>
        <source>Turn microphone on</source>
        <translation>Mikrofonu aç</translation>
    </message>
    <message>
        <source>Turn microphone off</source>
        <translation>Mikrofonu kapat</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Bitir</translation>
    </message>
    <message>
        <source>Leave</source>
        <translation>Ayrıl</translation>
    </message>
    <message>
        <source>End the conversation for both of you</source>
        <translation>Görüşmeyi ikiniz için de bitir</translation>
    </message>
    <message>
        <source>Leave the conversation</source>
        <translation>Görüşmeden ayrıl</translation>
    </message>
    <message>
        <source>Waiting for the other person</source>
        <translation>Diğer kişi bekleniyor</translation>
    </message>
    <message>
        <source>You both speak the same language, so nothing is translated.</source>
        <translation>Aynı dili konuşuyorsunuz, bu yüzden hiçbir şey çevrilmiyor.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>Conversation ended</source>
        <translation>Görüşme bitti</translation>
    </message>
    <message>
        <source>with %1</source>
        <translation>%1 ile</translation>
    </message>
    <message>
        <source>duration</source>
        <translation>süre</translation>
    </message>
    <message>
        <source>Transcript</source>
        <translation>Döküm</translation>
    </message>
    <message>
        <source>Nothing was said.</source>
        <translation>Hiçbir şey söylenmedi.</translation>
    </message>
    <message>
        <source>Audio is never recorded. This text stays on your phone.</source>
        <translation>Ses asla kaydedilmez. Bu metin telefonunda kalır.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Bitti</translation>
    </message>
    <message>
        <source>Allow the microphone so the other person can hear you.</source>
        <translation>Diğer kişinin seni duyabilmesi için mikrofona izin ver.</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>Ayarları aç</translation>
    </message>
</context>
<context>
    <name>Call</name>
    <message>
        <source>Turning translation on</source>
        <translation>Çeviri açılıyor</translation>
    </message>
    <message>
        <source>Say something to check the microphone</source>
        <translation>Mikrofonu denemek için bir şey söyle</translation>
    </message>
    <message>
        <source>The microphone works</source>
        <translation>Mikrofon çalışıyor</translation>
    </message>
    <message>
        <source>%1 is speaking — please wait</source>
        <translation>%1 konuşuyor — lütfen bekle</translation>
    </message>
    <message>
        <source>Translation playing</source>
        <translation>Çeviri çalıyor</translation>
    </message>
    <message>
        <source>Your turn</source>
        <translation>Sıra sende</translation>
    </message>
    <message>
        <source>You are speaking</source>
        <translation>Konuşuyorsun</translation>
    </message>
    <message>
        <source>Translating you</source>
        <translation>Konuşman çevriliyor</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>Mikrofon</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Metin</translation>
    </message>
    <message>
        <source>Text of the conversation</source>
        <translation>Görüşmenin metni</translation>
    </message>
    <message>
        <source>Transcript</source>
        <translation>Döküm</translation>
    </message>
    <message>
        <source>Hide the text of the conversation</source>
        <translation>Görüşmenin metnini gizle</translation>
    </message>
    <message>
        <source>The text of the translation will appear here.</source>
        <translation>Çevirinin metni burada görünecek.</translation>
    </message>
</context>
<context>
    <name>Summary</name>
    <message>
        <source>%1 hears: %2</source>
        <translation>%1 duyuyor: %2</translation>
    </message>
    <message>
        <source>The text could not be saved.</source>
        <translation>Metin kaydedilemedi.</translation>
    </message>
    <message>
        <source>Download text</source>
        <translation>Metni indir</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Metin dosyaları (*.txt)</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Kaydet</translation>
    </message>
    <message>
        <source>“%1” already exists. Replace it?</source>
        <translation>“%1” zaten var. Değiştirilsin mi?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Vazgeç</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Değiştir</translation>
    </message>
    <message>
        <source>Saved to %1</source>
        <translation>Şuraya kaydedildi: %1</translation>
    </message>
</context>
<context>
    <name>Mac</name>
    <message>
        <source>Join</source>
        <translation>Katıl</translation>
    </message>
</context>
</TS>
