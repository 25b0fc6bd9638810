<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>Default</name>
    <message>
        <source>Enter your name</source>
        <translation>Введите имя</translation>
    </message>
    <message>
        <source>Choose your language</source>
        <translation>Выберите язык</translation>
    </message>
    <message>
        <source>Choose a voice</source>
        <translation>Выберите голос</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Продолжить</translation>
    </message>
    <message>
        <source>Step 2 of 2</source>
        <translation>Шаг 2 из 2</translation>
    </message>
    <message>
        <source>Almost done</source>
        <translation>Почти готово</translation>
    </message>
    <message>
        <source>Choose the language you speak and the voice people will hear in your translation.</source>
        <translation>Выберите язык, на котором вы говорите, и голос, которым собеседники услышат ваш перевод.</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Ваше имя</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Готово</translation>
    </message>
    <message>
        <source>Edit name</source>
        <translation>Изменить имя</translation>
    </message>
    <message>
        <source>I speak</source>
        <translation>Я говорю</translation>
    </message>
    <message>
        <source>Who voices your translation</source>
        <translation>Кто озвучит ваш перевод</translation>
    </message>
    <message>
        <source>tap to listen</source>
        <translation>нажмите, чтобы послушать</translation>
    </message>
    <message>
        <source>Your partner will hear you in this voice, in their own language.</source>
        <translation>Собеседник услышит вас этим голосом на своём языке.</translation>
    </message>
    <message>
        <source>You can change your language and voice in your profile at any time.</source>
        <translation>Язык и голос можно в любой момент изменить в профиле.</translation>
    </message>
    <message>
        <source>This LinkedIn is already linked to another KIRUN account.</source>
        <translation>Этот LinkedIn уже привязан к другому аккаунту KIRUN.</translation>
    </message>
</context>
<context>
    <name>Mac</name>
    <message>
        <source>Language and voice</source>
        <translation>Язык и голос</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Аккаунт</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Календарь</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>Сообщения</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Сохранено</translation>
    </message>
    <message>
        <source>I speak</source>
        <translation>Я говорю</translation>
    </message>
    <message>
        <source>Who voices my translation</source>
        <translation>Кто озвучивает мой перевод</translation>
    </message>
    <message>
        <source>This is how the other person hears you in translation. Click a translator to listen.</source>
        <translation>Так собеседник слышит вас в переводе. Нажмите на переводчика, чтобы послушать.</translation>
    </message>
    <message>
        <source>Conversation text</source>
        <translation>Текст разговоров</translation>
    </message>
    <message>
        <source>Keep call transcripts</source>
        <translation>Сохранять расшифровки звонков</translation>
    </message>
    <message>
        <source>Only when the other person allows it too. Kept on your devices, encrypted; the server cannot read it.</source>
        <translation>Только если собеседник тоже разрешит. Хранится на ваших устройствах в зашифрованном виде; сервер не может его прочитать.</translation>
    </message>
    <message>
        <source>Sign out of the account</source>
        <translation>Выйти из аккаунта</translation>
    </message>
    <message>
        <source>Delete account</source>
        <translation>Удалить аккаунт</translation>
    </message>
    <message>
        <source>Deleting erases the profile, people and history.</source>
        <translation>Удаление сотрёт профиль, контакты и историю.</translation>
    </message>
    <message>
        <source>Terms of use</source>
        <translation>Условия использования</translation>
    </message>
    <message>
        <source>Privacy policy</source>
        <translation>Политика конфиденциальности</translation>
    </message>
    <message>
        <source>Delete the account forever?</source>
        <translation>Удалить аккаунт навсегда?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Delete forever</source>
        <translation>Удалить навсегда</translation>
    </message>
    <message>
        <source>Sign-ins</source>
        <translation>Способы входа</translation>
    </message>
    <message>
        <source>You can link several sign-ins to one account. If one stops working, sign in with another: each leads to the same account, with the same people and history.</source>
        <translation>К одному аккаунту можно привязать несколько способов входа. Если один перестанет работать, войдите другим: все ведут в тот же аккаунт, с теми же контактами и историей.</translation>
    </message>
    <message>
        <source>This device signed in with %1</source>
        <translation>Это устройство вошло через %1</translation>
    </message>
    <message>
        <source>Linked</source>
        <translation>Привязан</translation>
    </message>
    <message>
        <source>Not linked</source>
        <translation>Не привязан</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Неизвестно</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Привязать</translation>
    </message>
</context>
</TS>
