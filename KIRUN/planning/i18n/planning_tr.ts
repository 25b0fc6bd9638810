<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr">
<context>
    <name>Default</name>
    <message>
        <source>%1 has no KIRUN yet — send them the invitation</source>
        <translation>%1 henüz KIRUN kullanmıyor — davetiyeyi gönder</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1 dk</translation>
    </message>
    <message>
        <source>%1 will see it by their clock: %2</source>
        <translation>%1 kendi saatine göre görecek: %2</translation>
    </message>
    <message>
        <source>Another day</source>
        <translation>Başka bir gün</translation>
    </message>
    <message>
        <source>Call with translation</source>
        <translation>Çeviriyle arama</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Cancel call</source>
        <translation>Aramayı iptal et</translation>
    </message>
    <message>
        <source>Cancel the call?</source>
        <translation>Arama iptal edilsin mi?</translation>
    </message>
    <message>
        <source>Create link</source>
        <translation>Bağlantı oluştur</translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation>Tarih ve saat</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Gün</translation>
    </message>
    <message>
        <source>Join the conversation</source>
        <translation>Sohbete katıl</translation>
    </message>
    <message>
        <source>Keep the call</source>
        <translation>Aramayı koru</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Şimdi</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Kaldır</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Planla</translation>
    </message>
    <message>
        <source>Text language: %1</source>
        <translation>Metin dili: %1</translation>
    </message>
    <message>
        <source>The link will stop working.</source>
        <translation>Bağlantı artık çalışmayacak.</translation>
    </message>
    <message>
        <source>The other person will see it by their own clock</source>
        <translation>Karşı taraf bunu kendi saatine göre görecek</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Saat</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Güncelle</translation>
    </message>
    <message>
        <source>With whom</source>
        <translation>Kiminle</translation>
    </message>
    <message>
        <source>by your time</source>
        <translation>senin saatine göre</translation>
    </message>
    <message>
        <source>in KIRUN</source>
        <translation>KIRUN'da</translation>
    </message>
</context>
<context>
    <name>Planner</name>
    <message>
        <source>%1 proposes a call</source>
        <translation>%1 bir arama öneriyor</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Kabul et</translation>
    </message>
    <message>
        <source>Choose a time ahead.</source>
        <translation>İleri bir saat seç.</translation>
    </message>
    <message>
        <source>In KIRUN</source>
        <translation>KIRUN'da</translation>
    </message>
    <message>
        <source>In your conversations</source>
        <translation>Sohbetlerinde</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Süre</translation>
    </message>
    <message>
        <source>Name or @nickname</source>
        <translation>Ad veya @takmaad</translation>
    </message>
    <message>
        <source>Pick someone from Conversations or type a name: then it is a link with that name.</source>
        <translation>Sohbetlerinden birini seç ya da bir ad yaz: o zaman bu adla bir bağlantı olur.</translation>
    </message>
    <message>
        <source>Propose a call</source>
        <translation>Arama öner</translation>
    </message>
    <message>
        <source>Propose a time. %1 accepts it, and the call is in both your planners.</source>
        <translation>Bir saat öner. %1 kabul ederse arama ikinizin de planlayıcısına girer.</translation>
    </message>
    <message>
        <source>Send the proposal</source>
        <translation>Öneriyi gönder</translation>
    </message>
    <message>
        <source>Take back</source>
        <translation>Geri çek</translation>
    </message>
    <message>
        <source>Their name</source>
        <translation>Adı</translation>
    </message>
    <message>
        <source>This proposal is no longer open.</source>
        <translation>Bu öneri artık açık değil.</translation>
    </message>
    <message>
        <source>This time has already passed.</source>
        <translation>Bu saat çoktan geçti.</translation>
    </message>
    <message>
        <source>Time and length</source>
        <translation>Saat ve süre</translation>
    </message>
    <message>
        <source>Waiting for the answer</source>
        <translation>Yanıt bekleniyor</translation>
    </message>
    <message>
        <source>You already talk: plan the call in the planner.</source>
        <translation>Zaten konuşuyorsunuz: aramayı planlayıcıda planla.</translation>
    </message>
    <message>
        <source>You have already proposed a time. Wait for the answer.</source>
        <translation>Zaten bir saat önerdin. Yanıtı bekle.</translation>
    </message>
    <message>
        <source>You proposed a call</source>
        <translation>Bir arama önerdin</translation>
    </message>
</context>
</TS>
