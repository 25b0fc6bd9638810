<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr">
<context>
    <name>LinkedIn</name>
    <message>
        <source>My LinkedIn contacts</source>
        <translation>LinkedIn kişilerim</translation>
    </message>
    <message>
        <source>Save your whole LinkedIn network: names, companies, positions and emails. Free, without limits, and only you see it.</source>
        <translation>Tüm LinkedIn ağını kaydet: adlar, şirketler, pozisyonlar ve e-postalar. Ücretsiz, sınırsız ve yalnızca sen görürsün.</translation>
    </message>
    <message>
        <source>Saving your contacts…</source>
        <translation>Kişilerin kaydediliyor…</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>İndir</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Güncelle</translation>
    </message>
    <message>
        <source>Delete all</source>
        <translation>Tümünü sil</translation>
    </message>
    <message>
        <source>Delete all LinkedIn contacts from KIRUN?</source>
        <translation>Tüm LinkedIn kişileri KIRUN&apos;dan silinsin mi?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Vazgeç</translation>
    </message>
    <message>
        <source>Already on KIRUN</source>
        <translation>Zaten KIRUN&apos;da</translation>
    </message>
    <message>
        <source>Invite to KIRUN</source>
        <translation>KIRUN&apos;a davet et</translation>
    </message>
    <message>
        <source>Nothing found</source>
        <translation>Hiçbir şey bulunamadı</translation>
    </message>
    <message>
        <source>On LinkedIn open «Get a copy of your data», choose «Connections» and request the archive.</source>
        <translation>LinkedIn&apos;de «Verilerinizin bir kopyasını alın» bölümünü açın, «Bağlantılar»ı seçin ve arşivi isteyin.</translation>
    </message>
    <message>
        <source>Open LinkedIn</source>
        <translation>LinkedIn&apos;i aç</translation>
    </message>
    <message>
        <source>LinkedIn emails you a link within minutes. Download the archive to Files.</source>
        <translation>LinkedIn birkaç dakika içinde e-postayla bir bağlantı gönderir. Arşivi Dosyalar&apos;a indirin.</translation>
    </message>
    <message>
        <source>Choose the archive or Connections.csv here. KIRUN keeps names, companies, positions and emails.</source>
        <translation>Arşivi veya Connections.csv dosyasını burada seçin. KIRUN adları, şirketleri, pozisyonları ve e-postaları saklar.</translation>
    </message>
    <message>
        <source>Choose the file</source>
        <translation>Dosyayı seç</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>Yaz</translation>
    </message>
    <message>
        <source>Invite</source>
        <translation>Davet et</translation>
    </message>
    <message>
        <source>Only you see this list. LinkedIn&apos;s export stops including company, position and email from 1 December 2026.</source>
        <translation>Bu listeyi yalnızca siz görürsünüz. LinkedIn dışa aktarımı 1 Aralık 2026&apos;dan itibaren şirket, pozisyon ve e-posta içermiyor.</translation>
    </message>
    <message>
        <source>This is not LinkedIn&apos;s export. Choose the archive LinkedIn sent, or Connections.csv from it.</source>
        <translation>Bu bir LinkedIn dışa aktarımı değil. LinkedIn&apos;in gönderdiği arşivi veya içindeki Connections.csv dosyasını seçin.</translation>
    </message>
    <message>
        <source>This LinkedIn archive has no contacts yet. LinkedIn sends them in a second email, usually within a day: choose that archive.</source>
        <translation>Bu LinkedIn arşivinde henüz kişi yok. LinkedIn onları genellikle bir gün içinde ikinci bir e-postayla gönderir: o arşivi seçin.</translation>
    </message>
    <message>
        <source>The archive is too big. Open it in Files and choose Connections.csv from it.</source>
        <translation>Arşiv çok büyük. Dosyalar&apos;da açın ve içinden Connections.csv dosyasını seçin.</translation>
    </message>
    <message>
        <source>Too many uploads today. Try again tomorrow.</source>
        <translation>Bugün çok fazla yükleme yapıldı. Yarın tekrar deneyin.</translation>
    </message>
    <message>
        <source>LinkedIn export</source>
        <translation>LinkedIn dışa aktarımı</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Tüm dosyalar</translation>
    </message>
    <message>
        <source>CSV table</source>
        <translation>CSV tablosu</translation>
    </message>
    <message>
        <source>LinkedIn contacts.csv</source>
        <translation>LinkedIn kişileri.csv</translation>
    </message>
    <message numerus="yes">
        <source>Saved in KIRUN: %n</source>
        <translation>
            <numerusform>KIRUN&apos;da kayıtlı: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>For %n of them only KIRUN still has the company, position or email.</source>
        <translation>
            <numerusform>Bunlardan %n kişinin şirketi, pozisyonu veya e-postası artık yalnızca KIRUN&apos;da.</numerusform>
        </translation>
    </message>
</context>
</TS>
