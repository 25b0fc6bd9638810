<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk">
<context>
    <name>Default</name>
    <message>
        <source>Enter your name</source>
        <translation>Введіть ім’я</translation>
    </message>
    <message>
        <source>Choose your language</source>
        <translation>Виберіть мову</translation>
    </message>
    <message>
        <source>Choose a voice</source>
        <translation>Виберіть голос</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Продовжити</translation>
    </message>
    <message>
        <source>Step 2 of 2</source>
        <translation>Крок 2 з 2</translation>
    </message>
    <message>
        <source>Almost done</source>
        <translation>Майже готово</translation>
    </message>
    <message>
        <source>Choose the language you speak and the voice people will hear in your translation.</source>
        <translation>Виберіть мову, якою ви говорите, і голос, яким співрозмовники чутимуть ваш переклад.</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Ваше ім’я</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Готово</translation>
    </message>
    <message>
        <source>Edit name</source>
        <translation>Змінити ім’я</translation>
    </message>
    <message>
        <source>I speak</source>
        <translation>Я розмовляю</translation>
    </message>
    <message>
        <source>Who voices your translation</source>
        <translation>Хто озвучить ваш переклад</translation>
    </message>
    <message>
        <source>tap to listen</source>
        <translation>натисніть, щоб послухати</translation>
    </message>
    <message>
        <source>Your partner will hear you in this voice, in their own language.</source>
        <translation>Співрозмовник почує вас цим голосом своєю мовою.</translation>
    </message>
    <message>
        <source>You can change your language and voice in your profile at any time.</source>
        <translation>Мову й голос можна будь-коли змінити в профілі.</translation>
    </message>
    <message>
        <source>This LinkedIn is already linked to another KIRUN account.</source>
        <translation>Цей LinkedIn уже прив’язано до іншого облікового запису KIRUN.</translation>
    </message>
</context>
<context>
    <name>Mac</name>
    <message>
        <source>Language and voice</source>
        <translation>Мова й голос</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Обліковий запис</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Календар</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>Повідомлення</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Налаштування</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Збережено</translation>
    </message>
    <message>
        <source>I speak</source>
        <translation>Я розмовляю</translation>
    </message>
    <message>
        <source>Who voices my translation</source>
        <translation>Хто озвучує мій переклад</translation>
    </message>
    <message>
        <source>This is how the other person hears you in translation. Click a translator to listen.</source>
        <translation>Так співрозмовник чує вас у перекладі. Натисніть на перекладача, щоб послухати.</translation>
    </message>
    <message>
        <source>Conversation text</source>
        <translation>Текст розмов</translation>
    </message>
    <message>
        <source>Keep call transcripts</source>
        <translation>Зберігати розшифровки дзвінків</translation>
    </message>
    <message>
        <source>Only when the other person allows it too. Kept on your devices, encrypted; the server cannot read it.</source>
        <translation>Лише якщо співрозмовник теж дозволить. Зберігається на ваших пристроях у зашифрованому вигляді; сервер не може його прочитати.</translation>
    </message>
    <message>
        <source>Sign out of the account</source>
        <translation>Вийти з облікового запису</translation>
    </message>
    <message>
        <source>Delete account</source>
        <translation>Видалити обліковий запис</translation>
    </message>
    <message>
        <source>Deleting erases the profile, people and history.</source>
        <translation>Видалення зітре профіль, контакти й історію.</translation>
    </message>
    <message>
        <source>Terms of use</source>
        <translation>Умови використання</translation>
    </message>
    <message>
        <source>Privacy policy</source>
        <translation>Політика конфіденційності</translation>
    </message>
    <message>
        <source>Delete the account forever?</source>
        <translation>Видалити обліковий запис назавжди?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Delete forever</source>
        <translation>Видалити назавжди</translation>
    </message>
    <message>
        <source>Sign-ins</source>
        <translation>Способи входу</translation>
    </message>
    <message>
        <source>You can link several sign-ins to one account. If one stops working, sign in with another: each leads to the same account, with the same people and history.</source>
        <translation>До одного облікового запису можна прив’язати кілька способів входу. Якщо один перестане працювати, увійдіть іншим: усі ведуть до того самого облікового запису, з тими самими контактами й історією.</translation>
    </message>
    <message>
        <source>This device signed in with %1</source>
        <translation>Цей пристрій увійшов через %1</translation>
    </message>
    <message>
        <source>Linked</source>
        <translation>Прив’язано</translation>
    </message>
    <message>
        <source>Not linked</source>
        <translation>Не прив’язано</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Невідомо</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Прив’язати</translation>
    </message>
</context>
</TS>
