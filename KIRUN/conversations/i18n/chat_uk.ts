<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk">
<context>
    <name>Default</name>
    <message>
        <source>%1 can't receive voice messages yet: ask them to open KIRUN and update the app.</source>
        <translation>%1 поки не може отримувати голосові повідомлення: попросіть відкрити KIRUN і оновити застосунок.</translation>
    </message>
    <message>
        <source>A short note</source>
        <translation>Коротке повідомлення</translation>
    </message>
    <message>
        <source>Again</source>
        <translation>Ще раз</translation>
    </message>
    <message>
        <source>Copy link</source>
        <translation>Скопіювати посилання</translation>
    </message>
    <message>
        <source>Encrypted</source>
        <translation>Зашифровано</translation>
    </message>
    <message>
        <source>Invite to a call</source>
        <translation>Запросити на дзвінок</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Приєднатися</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Гаразд</translation>
    </message>
    <message>
        <source>Record a voice message</source>
        <translation>Записати голосове повідомлення</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Поскаржитися</translation>
    </message>
    <message>
        <source>Schedule a call</source>
        <translation>Запланувати дзвінок</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Надіслати</translation>
    </message>
    <message>
        <source>Send by e-mail</source>
        <translation>Надіслати поштою</translation>
    </message>
    <message>
        <source>Send the link again</source>
        <translation>Надіслати посилання ще раз</translation>
    </message>
    <message>
        <source>Send voice message</source>
        <translation>Надіслати голосове повідомлення</translation>
    </message>
    <message>
        <source>The recording is too short.</source>
        <translation>Запис занадто короткий.</translation>
    </message>
    <message>
        <source>We couldn't hear any words. Please record again.</source>
        <translation>Ми не почули жодного слова. Запишіть ще раз.</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Учора</translation>
    </message>
    <message>
        <source>in %1 min</source>
        <translation>через %1 хв</translation>
    </message>
    <message>
        <source>link sent</source>
        <translation>посилання надіслано</translation>
    </message>
    <message>
        <source>their time %1</source>
        <translation>у них %1</translation>
    </message>
</context>
<context>
    <name>People</name>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копіювати</translation>
    </message>
    <message>
        <source>Delete for everyone</source>
        <translation>Видалити для всіх</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Редагувати</translation>
    </message>
    <message>
        <source>Editing a message</source>
        <translation>Редагування повідомлення</translation>
    </message>
    <message>
        <source>Listen</source>
        <translation>Прослухати</translation>
    </message>
    <message>
        <source>Message deleted</source>
        <translation>Повідомлення видалено</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>Повідомлення</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Більше</translation>
    </message>
    <message>
        <source>Not translated</source>
        <translation>Не перекладено</translation>
    </message>
    <message>
        <source>Record again</source>
        <translation>Записати знову</translation>
    </message>
    <message>
        <source>Report sent</source>
        <translation>Скаргу надіслано</translation>
    </message>
    <message>
        <source>Voice message</source>
        <translation>Голосове повідомлення</translation>
    </message>
    <message>
        <source>We will look into it. Thank you.</source>
        <translation>Ми розберемося. Дякуємо.</translation>
    </message>
    <message>
        <source>edited</source>
        <translation>змінено</translation>
    </message>
</context>
</TS>
