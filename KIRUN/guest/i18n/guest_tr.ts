<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr">
<context>
    <name>Default</name>
    <message>
        <source>The call has already started — it can no longer be moved or cancelled.</source>
        <translation>Görüşme zaten başladı — artık taşınamaz veya iptal edilemez.</translation>
    </message>
    <message>
        <source>The call is already cancelled.</source>
        <translation>Görüşme zaten iptal edildi.</translation>
    </message>
    <message>
        <source>Pick a time in the future, no more than 90 days ahead.</source>
        <translation>Gelecekte, en fazla 90 gün sonrası için bir zaman seçin.</translation>
    </message>
    <message>
        <source>This call is no longer there.</source>
        <translation>Bu görüşme artık yok.</translation>
    </message>
    <message>
        <source>Only the person who planned the call can change it.</source>
        <translation>Görüşmeyi yalnızca planlayan kişi değiştirebilir.</translation>
    </message>
    <message>
        <source>No connection. Check the internet and try again.</source>
        <translation>Bağlantı yok. İnterneti kontrol edip tekrar deneyin.</translation>
    </message>
    <message>
        <source>Something went wrong. Please try again.</source>
        <translation>Bir şeyler ters gitti. Lütfen tekrar deneyin.</translation>
    </message>
</context>
<context>
    <name>Guest</name>
    <message>
        <source>I accept the terms of use and the privacy policy</source>
        <translation>Kullanım koşullarını ve gizlilik politikasını kabul ediyorum</translation>
    </message>
    <message>
        <source>Checked</source>
        <translation>İşaretli</translation>
    </message>
    <message>
        <source>Not checked</source>
        <translation>İşaretli değil</translation>
    </message>
    <message>
        <source>I accept the [terms of use](%1) and the [privacy policy](%2)</source>
        <translation>[Kullanım koşullarını](%1) ve [gizlilik politikasını](%2) kabul ediyorum</translation>
    </message>
    <message>
        <source>Conversation ended</source>
        <translation>Konuşma sona erdi</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>Your conversation partner</source>
        <translation>Konuşma partneriniz</translation>
    </message>
    <message>
        <source>duration</source>
        <translation>süre</translation>
    </message>
    <message>
        <source>Nothing was recorded. The conversation has ended for both of you: this link no longer works, the next conversation needs a new one.</source>
        <translation>Hiçbir şey kaydedilmedi. Konuşma ikiniz için de sona erdi: bu bağlantı artık çalışmıyor, sonraki konuşma için yeni bir bağlantı gerekiyor.</translation>
    </message>
    <message>
        <source>Nothing was recorded. This link works for 5 more minutes: you can go back into the conversation.</source>
        <translation>Hiçbir şey kaydedilmedi. Bu bağlantı 5 dakika daha çalışır: konuşmaya geri dönebilirsiniz.</translation>
    </message>
    <message>
        <source>Call anyone yourself, each in their own language</source>
        <translation>Dilediğinizi kendiniz arayın, herkes kendi dilinde</translation>
    </message>
    <message>
        <source>12 languages, translation in a living voice</source>
        <translation>12 dil, canlı bir sesle çeviri</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Vazgeç</translation>
    </message>
    <message>
        <source>%1 invites you to a conversation</source>
        <translation>%1 sizi bir konuşmaya davet ediyor</translation>
    </message>
    <message>
        <source>Speaks %1 · no account is needed</source>
        <translation>%1 konuşuyor · hesap gerekmez</translation>
    </message>
    <message>
        <source>Have an KIRUN account?</source>
        <translation>KIRUN hesabınız var mı?</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>Giriş yap</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Adınız</translation>
    </message>
    <message>
        <source>Your language</source>
        <translation>Diliniz</translation>
    </message>
    <message>
        <source>No translation needed</source>
        <translation>Çeviri gerekmiyor</translation>
    </message>
    <message>
        <source>You and %1 speak the same language</source>
        <translation>Siz ve %1 aynı dili konuşuyorsunuz</translation>
    </message>
    <message>
        <source>Who voices your translation</source>
        <translation>Çevirinizi kim seslendirecek</translation>
    </message>
    <message>
        <source>tap to listen</source>
        <translation>dinlemek için dokunun</translation>
    </message>
    <message>
        <source>Voice %1, listen</source>
        <translation>Ses %1, dinle</translation>
    </message>
    <message>
        <source>Room password</source>
        <translation>Oda şifresi</translation>
    </message>
    <message>
        <source>Wrong password. Check it with %1.</source>
        <translation>Şifre yanlış. %1 ile kontrol edin.</translation>
    </message>
    <message>
        <source>Allow %1 to keep the text of this conversation</source>
        <translation>%1 bu konuşmanın metnini saklayabilsin</translation>
    </message>
    <message>
        <source>No connection</source>
        <translation>Bağlantı yok</translation>
    </message>
    <message>
        <source>Check the internet and try again.</source>
        <translation>İnterneti kontrol edip tekrar deneyin.</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Tekrar dene</translation>
    </message>
    <message>
        <source>Continue with LinkedIn</source>
        <translation>LinkedIn ile devam et</translation>
    </message>
    <message>
        <source>Sign in with Apple</source>
        <translation>Apple ile giriş yap</translation>
    </message>
    <message>
        <source>Continue with Google</source>
        <translation>Google ile devam et</translation>
    </message>
    <message>
        <source>Your call</source>
        <translation>Görüşmeniz</translation>
    </message>
    <message>
        <source>%1 invites you to talk</source>
        <translation>%1 sizi konuşmaya davet ediyor</translation>
    </message>
    <message>
        <source>Everyone speaks their own language — KIRUN translates by voice.</source>
        <translation>Herkes kendi dilini konuşur — KIRUN sesle çevirir.</translation>
    </message>
    <message>
        <source>by your time</source>
        <translation>sizin saatinizle</translation>
    </message>
    <message>
        <source>Join the conversation</source>
        <translation>Konuşmaya katıl</translation>
    </message>
    <message>
        <source>Which language will you speak?</source>
        <translation>Hangi dili konuşacaksınız?</translation>
    </message>
    <message>
        <source>Add to calendar</source>
        <translation>Takvime ekle</translation>
    </message>
    <message>
        <source>The call is in your planner</source>
        <translation>Görüşme planlayıcınızda</translation>
    </message>
    <message>
        <source>Sign in with LinkedIn — this call will wait for you in the planner.</source>
        <translation>LinkedIn ile giriş yapın — bu görüşme planlayıcıda sizi bekleyecek.</translation>
    </message>
    <message>
        <source>Enter your name</source>
        <translation>Adınızı girin</translation>
    </message>
    <message>
        <source>Choose your language</source>
        <translation>Dilinizi seçin</translation>
    </message>
    <message>
        <source>Enter the room password</source>
        <translation>Oda şifresini girin</translation>
    </message>
    <message>
        <source>The organiser</source>
        <translation>Düzenleyen</translation>
    </message>
    <message>
        <source>The room could not be read.</source>
        <translation>Oda okunamadı.</translation>
    </message>
    <message>
        <source>%1 · %2 will have %3</source>
        <translation>%1 · %2 için saat %3 olacak</translation>
    </message>
    <message numerus="yes">
        <source>In %n days. Entry opens 10 minutes before the start.</source>
        <translation>
            <numerusform>%n gün sonra. Giriş, başlangıçtan 10 dakika önce açılır.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>In %n hours. Entry opens 10 minutes before the start.</source>
        <translation>
            <numerusform>%n saat sonra. Giriş, başlangıçtan 10 dakika önce açılır.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>In %n minutes. Entry opens 10 minutes before the start.</source>
        <translation>
            <numerusform>%n dakika sonra. Giriş, başlangıçtan 10 dakika önce açılır.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Planner</name>
    <message>
        <source>Will you come?</source>
        <translation>Gelecek misiniz?</translation>
    </message>
    <message>
        <source>I'll come</source>
        <translation>Geleceğim</translation>
    </message>
    <message>
        <source>Can't make it</source>
        <translation>Gelemiyorum</translation>
    </message>
    <message>
        <source>The organiser knows. You can change your answer.</source>
        <translation>Düzenleyen biliyor. Yanıtınızı değiştirebilirsiniz.</translation>
    </message>
</context>
</TS>
