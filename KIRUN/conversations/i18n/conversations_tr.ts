<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr">
<context>
    <name>Default</name>
    <message>
        <source>without KIRUN</source>
        <translation>KIRUN olmadan</translation>
    </message>
    <message>
        <source>You: voice message</source>
        <translation>Siz: sesli mesaj</translation>
    </message>
    <message>
        <source>You: %1</source>
        <translation>Siz: %1</translation>
    </message>
    <message>
        <source>You've sent 3 messages. Wait for %1 to answer.</source>
        <translation>3 mesaj gönderdiniz. %1 yanıtlayana kadar bekleyin.</translation>
    </message>
    <message>
        <source>You scheduled a call: %1</source>
        <translation>Bir arama planladınız: %1</translation>
    </message>
    <message>
        <source>You called</source>
        <translation>Aradınız</translation>
    </message>
    <message>
        <source>Write in your language</source>
        <translation>Kendi dilinizde yazın</translation>
    </message>
    <message>
        <source>When they sign up, you can write to each other here. Until then, invite them with a link — in any messenger.</source>
        <translation>Kaydolduğunda burada yazışabilirsiniz. O zamana kadar onu bir bağlantıyla davet edin — herhangi bir mesajlaşma uygulamasında.</translation>
    </message>
    <message>
        <source>Voice messages and calls open once %1 answers.</source>
        <translation>%1 yanıtladığında sesli mesajlar ve aramalar açılır.</translation>
    </message>
    <message>
        <source>Voice message</source>
        <translation>Sesli mesaj</translation>
    </message>
    <message>
        <source>Until %1 answers, you can send up to 3 messages. Voice messages and calls open after the answer.</source>
        <translation>%1 yanıtlayana kadar en fazla 3 mesaj gönderebilirsiniz. Sesli mesajlar ve aramalar yanıttan sonra açılır.</translation>
    </message>
    <message>
        <source>They wrote to you for the first time. Answer and they join your people; decline and they won't know.</source>
        <translation>Size ilk kez yazdılar. Yanıtlarsanız kişilerinize katılırlar; reddederseniz haberleri olmaz.</translation>
    </message>
    <message>
        <source>They will not be able to write to you or call you, and leave My people.</source>
        <translation>Size yazamaz, sizi arayamaz ve Kişilerim’den çıkar.</translation>
    </message>
    <message>
        <source>No requests</source>
        <translation>İstek yok</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Reddet</translation>
    </message>
    <message>
        <source>Conversation %1 · %2 min</source>
        <translation>Görüşme %1 · %2 dk</translation>
    </message>
    <message>
        <source>Block %1?</source>
        <translation>%1 engellensin mi?</translation>
    </message>
    <message>
        <source>Block</source>
        <translation>Engelle</translation>
    </message>
    <message>
        <source>Answer and they join your people. Decline and they won't know.</source>
        <translation>Yanıtlarsanız kişilerinize katılır. Reddederseniz haberi olmaz.</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Yanıtla</translation>
    </message>
    <message>
        <source>%1 wrote to you for the first time</source>
        <translation>%1 size ilk kez yazdı</translation>
    </message>
    <message>
        <source>%1 wants to talk</source>
        <translation>%1 konuşmak istiyor</translation>
    </message>
    <message>
        <source>%1 reads it in theirs, and their replies reach you in yours.</source>
        <translation>%1 kendi dilinde okur, yanıtları da size sizin dilinizde ulaşır.</translation>
    </message>
    <message>
        <source>%1 has no KIRUN yet</source>
        <translation>%1 henüz KIRUN kullanmıyor</translation>
    </message>
    <message>
        <source>%1 can't receive your messages now.</source>
        <translation>%1 şu anda mesajlarınızı alamıyor.</translation>
    </message>
    <message>
        <source>%1 accepts messages only from people they know.</source>
        <translation>%1 yalnızca tanıdığı kişilerden mesaj kabul ediyor.</translation>
    </message>
    <message>
        <source>This may not have been sent. If it was, it will show here soon.</source>
        <translation>Bu gönderilmemiş olabilir. Gönderildiyse birazdan burada görünür.</translation>
    </message>
    <message>
        <source>Sent, but the disk is full: this device could not keep it.</source>
        <translation>Gönderildi, ancak disk dolu: bu cihaz onu saklayamadı.</translation>
    </message>
    <message>
        <source>Sent, but this device could not keep it.</source>
        <translation>Gönderildi, ancak bu cihaz onu saklayamadı.</translation>
    </message>
</context>
<context>
    <name>LinkedIn</name>
    <message>
        <source>My LinkedIn contacts</source>
        <translation>LinkedIn kişilerim</translation>
    </message>
    <message>
        <source>Keep your network in KIRUN: free, only you see it</source>
        <translation>Ağınızı KIRUN’da tutun: ücretsiz, yalnızca siz görürsünüz</translation>
    </message>
</context>
<context>
    <name>Mac</name>
    <message>
        <source>Schedule a call</source>
        <translation>Arama planla</translation>
    </message>
    <message>
        <source>Find a person, language or @nick</source>
        <translation>Kişi, dil veya @takma ad bulun</translation>
    </message>
    <message>
        <source>Requests</source>
        <translation>İstekler</translation>
    </message>
    <message>
        <source>Nobody found. Change the search.</source>
        <translation>Kimse bulunamadı. Aramayı değiştirin.</translation>
    </message>
    <message>
        <source>New messages</source>
        <translation>Yeni mesajlar</translation>
    </message>
    <message>
        <source>Invite someone</source>
        <translation>Birini davet edin</translation>
    </message>
    <message>
        <source>Choose a conversation</source>
        <translation>Bir görüşme seçin</translation>
    </message>
</context>
<context>
    <name>People</name>
    <message>
        <source>to %1</source>
        <translation>%1 sayfasına</translation>
    </message>
    <message>
        <source>You → business page</source>
        <translation>Siz → işletme sayfası</translation>
    </message>
    <message>
        <source>Unarchive</source>
        <translation>Arşivden çıkar</translation>
    </message>
    <message>
        <source>They joined a call by your link and have no app yet: you can invite them again, but not write.</source>
        <translation>Bağlantınızla bir aramaya katıldılar ve henüz uygulamaları yok: onları yeniden davet edebilirsiniz ama yazamazsınız.</translation>
    </message>
    <message>
        <source>The messages go from your devices. Calls stay in the history.</source>
        <translation>Mesajlar cihazlarınızdan silinir. Aramalar geçmişte kalır.</translation>
    </message>
    <message>
        <source>Remove from the list</source>
        <translation>Listeden kaldır</translation>
    </message>
    <message>
        <source>Personal chat</source>
        <translation>Kişisel sohbet</translation>
    </message>
    <message>
        <source>Guests without KIRUN</source>
        <translation>KIRUN’u olmayan misafirler</translation>
    </message>
    <message>
        <source>Delete the chat with %1?</source>
        <translation>%1 ile sohbet silinsin mi?</translation>
    </message>
    <message>
        <source>Delete for me and %1</source>
        <translation>Benim ve %1 için sil</translation>
    </message>
    <message>
        <source>Delete for me</source>
        <translation>Benim için sil</translation>
    </message>
    <message>
        <source>Delete chat</source>
        <translation>Sohbeti sil</translation>
    </message>
    <message>
        <source>Back to conversations</source>
        <translation>Görüşmelere dön</translation>
    </message>
    <message>
        <source>Archive</source>
        <translation>Arşiv</translation>
    </message>
</context>
</TS>
