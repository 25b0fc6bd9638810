<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr">
<context>
    <name>Default</name>
    <message>
        <source>Your calendar</source>
        <translation>Takviminiz</translation>
    </message>
    <message>
        <source>The calendar is not answering right now. Try again later.</source>
        <translation>Takvim şu anda yanıt vermiyor. Daha sonra tekrar deneyin.</translation>
    </message>
    <message>
        <source>You already have something at this time</source>
        <translation>Bu saatte zaten bir şeyiniz var</translation>
    </message>
    <message>
        <source>Your calendar is free this day</source>
        <translation>Takviminiz bu gün boş</translation>
    </message>
    <message>
        <source>Busy %1–%2</source>
        <translation>Dolu %1–%2</translation>
    </message>
    <message>
        <source>Free %1–%2</source>
        <translation>Boş %1–%2</translation>
    </message>
    <message>
        <source>Show my calendar</source>
        <translation>Takvimimi göster</translation>
    </message>
    <message>
        <source>Only busy or free, no meeting titles</source>
        <translation>Yalnızca dolu veya boş, toplantı adları yok</translation>
    </message>
</context>
<context>
    <name>Mac</name>
    <message>
        <source>Google Calendar</source>
        <translation>Google Takvim</translation>
    </message>
    <message>
        <source>When you plan a call it shows when you are busy, but not the names of meetings.</source>
        <translation>Bir arama planladığınızda ne zaman dolu olduğunuzu gösterir, toplantı adlarını göstermez.</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Bağlı</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Bağlantıyı kes</translation>
    </message>
    <message>
        <source>Connect Google Calendar</source>
        <translation>Google Takvim’i bağla</translation>
    </message>
    <message>
        <source>It can’t be connected right now. Try again later.</source>
        <translation>Şu anda bağlanamıyor. Daha sonra tekrar deneyin.</translation>
    </message>
    <message>
        <source>Without Google, KIRUN’s own calendar stays: all your calls are in it.</source>
        <translation>Google olmadan KIRUN’un kendi takvimi kalır: tüm aramalarınız orada.</translation>
    </message>
</context>
<context>
    <name>Planner</name>
    <message>
        <source>Tick calendar access in Google, otherwise it will not show.</source>
        <translation>Google’da takvim erişimini işaretleyin, yoksa gösterilmez.</translation>
    </message>
    <message>
        <source>Could not connect the calendar. Try again.</source>
        <translation>Takvim bağlanamadı. Tekrar deneyin.</translation>
    </message>
</context>
</TS>
