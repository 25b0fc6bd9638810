<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr">
<context>
    <name>Default</name>
    <message>
        <source>A page of its own with its nickname and logo. People who write to it reach you in Conversations, and you answer as the company.</source>
        <translation>Kendi takma adı ve logosu olan ayrı bir sayfa. Ona yazanlar Sohbetler'de sana ulaşır, sen de şirket adına yanıtlarsın.</translation>
    </message>
    <message>
        <source>Company name</source>
        <translation>Şirket adı</translation>
    </message>
    <message>
        <source>Delete page</source>
        <translation>Sayfayı sil</translation>
    </message>
    <message>
        <source>Delete this page?</source>
        <translation>Bu sayfa silinsin mi?</translation>
    </message>
    <message>
        <source>New company page</source>
        <translation>Yeni şirket sayfası</translation>
    </message>
    <message>
        <source>Choose a logo</source>
        <translation>Logo seç</translation>
    </message>
    <message>
        <source>Remove logo</source>
        <translation>Logoyu kaldır</translation>
    </message>
    <message>
        <source>Tap the circle to add a logo</source>
        <translation>Logo eklemek için daireye dokun</translation>
    </message>
    <message>
        <source>The link stops opening at once. The nickname stays yours for 30 days.</source>
        <translation>Bağlantı hemen açılmaz olur. Takma ad 30 gün boyunca senin kalır.</translation>
    </message>
    <message>
        <source>This picture could not be read.</source>
        <translation>Bu görsel okunamadı.</translation>
    </message>
    <message>
        <source>Pictures of this kind cannot be read. Choose a JPEG or PNG picture.</source>
        <translation>Bu türdeki görseller okunamıyor. JPEG veya PNG bir görsel seç.</translation>
    </message>
    <message>
        <source>This picture is too large to be read. Save it as a JPEG and choose it again.</source>
        <translation>Bu görsel okunamayacak kadar büyük. JPEG olarak kaydet ve yeniden seç.</translation>
    </message>
</context>
<context>
    <name>Mac</name>
    <message>
        <source>+ Add page</source>
        <translation>+ Sayfa ekle</translation>
    </message>
    <message>
        <source>About me</source>
        <translation>Hakkımda</translation>
    </message>
    <message>
        <source>About the company</source>
        <translation>Şirket hakkında</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ekle</translation>
    </message>
    <message>
        <source>Add link</source>
        <translation>Bağlantı ekle</translation>
    </message>
    <message>
        <source>Add project</source>
        <translation>Proje ekle</translation>
    </message>
    <message>
        <source>Add work</source>
        <translation>Çalışma ekle</translation>
    </message>
    <message>
        <source>City or country</source>
        <translation>Şehir veya ülke</translation>
    </message>
    <message>
        <source>Create page</source>
        <translation>Sayfa oluştur</translation>
    </message>
    <message>
        <source>Delete page</source>
        <translation>Sayfayı sil</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Bitti</translation>
    </message>
    <message>
        <source>Done: the page in 12 languages</source>
        <translation>Bitti: sayfa 12 dilde</translation>
    </message>
    <message>
        <source>Draft</source>
        <translation>Taslak</translation>
    </message>
    <message>
        <source>Find by nickname in the app</source>
        <translation>Uygulamada takma adla bul</translation>
    </message>
    <message>
        <source>Google and other search engines will find the page</source>
        <translation>Google ve diğer arama motorları sayfayı bulur</translation>
    </message>
    <message>
        <source>Latin letters, digits and _, from 5 to 32 characters, starts with a letter. You can change the nickname: the old address leads to the new one for 30 more days.</source>
        <translation>Latin harfleri, rakamlar ve _, 5 ila 32 karakter, harfle başlar. Takma adı değiştirebilirsin: eski adres 30 gün daha yenisine yönlendirir.</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>Bağlantılar</translation>
    </message>
    <message>
        <source>Messages from strangers</source>
        <translation>Tanımadıklarından mesajlar</translation>
    </message>
    <message>
        <source>Nickname</source>
        <translation>Takma ad</translation>
    </message>
    <message>
        <source>Nobody can open it by the link</source>
        <translation>Kimse bağlantıyla açamaz</translation>
    </message>
    <message>
        <source>Only by the exact nickname: KIRUN has no lists of people</source>
        <translation>Yalnızca tam takma adla: KIRUN'da kişi listeleri yok</translation>
    </message>
    <message>
        <source>Open any language and see how people see it:</source>
        <translation>Bir dil aç ve insanların nasıl gördüğüne bak:</translation>
    </message>
    <message>
        <source>Page QR code</source>
        <translation>Sayfanın QR kodu</translation>
    </message>
    <message>
        <source>Page address</source>
        <translation>Sayfa adresi</translation>
    </message>
    <message>
        <source>Page is off</source>
        <translation>Sayfa kapalı</translation>
    </message>
    <message>
        <source>Page is published</source>
        <translation>Sayfa yayında</translation>
    </message>
    <message>
        <source>Personal</source>
        <translation>Kişisel</translation>
    </message>
    <message>
        <source>Projects</source>
        <translation>Projeler</translation>
    </message>
    <message>
        <source>QR code</source>
        <translation>QR kodu</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Kaldır</translation>
    </message>
    <message>
        <source>Save image</source>
        <translation>Görseli kaydet</translation>
    </message>
    <message>
        <source>Services · up to 10</source>
        <translation>Hizmetler · en fazla 10</translation>
    </message>
    <message>
        <source>Show in search engines</source>
        <translation>Arama motorlarında göster</translation>
    </message>
    <message>
        <source>Skills · up to 10</source>
        <translation>Beceriler · en fazla 10</translation>
    </message>
    <message>
        <source>Some languages did not translate. We will try again on the next save.</source>
        <translation>Bazı diller çevrilmedi. Bir sonraki kayıtta yeniden deneyeceğiz.</translation>
    </message>
    <message>
        <source>There are unsaved changes</source>
        <translation>Kaydedilmemiş değişiklikler var</translation>
    </message>
    <message>
        <source>They go to Requests until you answer</source>
        <translation>Sen yanıtlayana kadar İstekler'e düşer</translation>
    </message>
    <message>
        <source>Translating into 11 languages…</source>
        <translation>11 dile çevriliyor…</translation>
    </message>
    <message>
        <source>Turn it off and it disappears at once</source>
        <translation>Kapatırsan hemen kaybolur</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Güncelle</translation>
    </message>
    <message>
        <source>We translate into the other 11 languages ourselves</source>
        <translation>Diğer 11 dile kendimiz çeviriyoruz</translation>
    </message>
    <message>
        <source>What the company does</source>
        <translation>Şirket ne yapar</translation>
    </message>
    <message>
        <source>Who I am, in one line</source>
        <translation>Ben kimim, tek satırda</translation>
    </message>
    <message>
        <source>Who can find me</source>
        <translation>Beni kim bulabilir</translation>
    </message>
    <message>
        <source>Works</source>
        <translation>Çalışmalar</translation>
    </message>
    <message>
        <source>not valid</source>
        <translation>geçersiz</translation>
    </message>
    <message>
        <source>original</source>
        <translation>orijinal</translation>
    </message>
    <message>
        <source>reserved</source>
        <translation>ayrılmış</translation>
    </message>
    <message>
        <source>taken</source>
        <translation>alınmış</translation>
    </message>
    <message>
        <source>up to 5</source>
        <translation>en fazla 5</translation>
    </message>
    <message>
        <source>up to 5 pages</source>
        <translation>en fazla 5 sayfa</translation>
    </message>
    <message>
        <source>your nickname</source>
        <translation>takma adın</translation>
    </message>
    <message>
        <source>✓ free</source>
        <translation>✓ müsait</translation>
    </message>
</context>
<context>
    <name>Pages</name>
    <message>
        <source>Just paste a link to your app in the App Store or Google Play: its name, icon and screenshots will appear by themselves.</source>
        <translation>App Store veya Google Play'deki uygulamanın bağlantısını yapıştırman yeterli: adı, simgesi ve ekran görüntüleri kendiliğinden gelir.</translation>
    </message>
    <message>
        <source>Link: App Store, Google Play or website</source>
        <translation>Bağlantı: App Store, Google Play veya web sitesi</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Görsel</translation>
    </message>
    <message>
        <source>Remove picture</source>
        <translation>Görseli kaldır</translation>
    </message>
    <message>
        <source>Second link, e.g. Google Play</source>
        <translation>İkinci bağlantı, ör. Google Play</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Başlık</translation>
    </message>
</context>
</TS>
