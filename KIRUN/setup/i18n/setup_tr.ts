<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr">
<context>
    <name>Default</name>
    <message>
        <source>Enter your name</source>
        <translation>Adınızı girin</translation>
    </message>
    <message>
        <source>Choose your language</source>
        <translation>Dilinizi seçin</translation>
    </message>
    <message>
        <source>Choose a voice</source>
        <translation>Bir ses seçin</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Devam</translation>
    </message>
    <message>
        <source>Step 2 of 2</source>
        <translation>Adım 2 / 2</translation>
    </message>
    <message>
        <source>Almost done</source>
        <translation>Neredeyse bitti</translation>
    </message>
    <message>
        <source>Choose the language you speak and the voice people will hear in your translation.</source>
        <translation>Konuştuğunuz dili ve çevirinizin hangi sesle duyulacağını seçin.</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Adınız</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Edit name</source>
        <translation>Adı düzenle</translation>
    </message>
    <message>
        <source>I speak</source>
        <translation>Konuştuğum dil</translation>
    </message>
    <message>
        <source>Who voices your translation</source>
        <translation>Çevirinizi kim seslendirsin</translation>
    </message>
    <message>
        <source>tap to listen</source>
        <translation>dinlemek için dokunun</translation>
    </message>
    <message>
        <source>Your partner will hear you in this voice, in their own language.</source>
        <translation>Karşınızdaki kişi sizi bu sesle, kendi dilinde duyacak.</translation>
    </message>
    <message>
        <source>You can change your language and voice in your profile at any time.</source>
        <translation>Dilinizi ve sesinizi profilinizden istediğiniz zaman değiştirebilirsiniz.</translation>
    </message>
    <message>
        <source>This LinkedIn is already linked to another KIRUN account.</source>
        <translation>Bu LinkedIn zaten başka bir KIRUN hesabına bağlı.</translation>
    </message>
</context>
<context>
    <name>Mac</name>
    <message>
        <source>Language and voice</source>
        <translation>Dil ve ses</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Hesap</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Takvim</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>Mesajlar</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ayarlar</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Kaydedildi</translation>
    </message>
    <message>
        <source>I speak</source>
        <translation>Konuştuğum dil</translation>
    </message>
    <message>
        <source>Who voices my translation</source>
        <translation>Çevirimi kim seslendiriyor</translation>
    </message>
    <message>
        <source>This is how the other person hears you in translation. Click a translator to listen.</source>
        <translation>Karşı taraf sizi çeviride böyle duyar. Dinlemek için bir çevirmene tıklayın.</translation>
    </message>
    <message>
        <source>Conversation text</source>
        <translation>Konuşma metni</translation>
    </message>
    <message>
        <source>Keep call transcripts</source>
        <translation>Arama dökümlerini sakla</translation>
    </message>
    <message>
        <source>Only when the other person allows it too. Kept on your devices, encrypted; the server cannot read it.</source>
        <translation>Yalnızca karşı taraf da izin verirse. Cihazlarınızda şifreli olarak saklanır; sunucu okuyamaz.</translation>
    </message>
    <message>
        <source>Sign out of the account</source>
        <translation>Hesaptan çıkış yap</translation>
    </message>
    <message>
        <source>Delete account</source>
        <translation>Hesabı sil</translation>
    </message>
    <message>
        <source>Deleting erases the profile, people and history.</source>
        <translation>Silmek profili, kişileri ve geçmişi siler.</translation>
    </message>
    <message>
        <source>Terms of use</source>
        <translation>Kullanım koşulları</translation>
    </message>
    <message>
        <source>Privacy policy</source>
        <translation>Gizlilik politikası</translation>
    </message>
    <message>
        <source>Delete the account forever?</source>
        <translation>Hesap kalıcı olarak silinsin mi?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Vazgeç</translation>
    </message>
    <message>
        <source>Delete forever</source>
        <translation>Kalıcı olarak sil</translation>
    </message>
    <message>
        <source>Sign-ins</source>
        <translation>Giriş yöntemleri</translation>
    </message>
    <message>
        <source>You can link several sign-ins to one account. If one stops working, sign in with another: each leads to the same account, with the same people and history.</source>
        <translation>Bir hesaba birden fazla giriş yöntemi bağlayabilirsiniz. Biri çalışmazsa diğeriyle girin: hepsi aynı kişiler ve geçmişle aynı hesaba götürür.</translation>
    </message>
    <message>
        <source>This device signed in with %1</source>
        <translation>Bu cihaz %1 ile giriş yaptı</translation>
    </message>
    <message>
        <source>Linked</source>
        <translation>Bağlı</translation>
    </message>
    <message>
        <source>Not linked</source>
        <translation>Bağlı değil</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Bilinmiyor</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Bağla</translation>
    </message>
</context>
</TS>
