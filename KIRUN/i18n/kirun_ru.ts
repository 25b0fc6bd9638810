<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>APIError</name>
    <message>
        <source>No connection. Check the internet and try again.</source>
        <translation>Нет соединения. Проверьте интернет и попробуйте снова.</translation>
    </message>
    <message>
        <source>Sign-in failed. Please try again.</source>
        <translation>Не удалось войти. Попробуйте ещё раз.</translation>
    </message>
    <message>
        <source>The secure storage is locked or unavailable. Unlock your keyring and try again.</source>
        <translation>Защищённое хранилище заблокировано или недоступно. Разблокируйте связку ключей и попробуйте снова.</translation>
    </message>
    <message>
        <source>The service's answer could not be read. Please try again later.</source>
        <translation>Не удалось прочитать ответ сервиса. Попробуйте позже.</translation>
    </message>
    <message>
        <source>The connection was lost before the service answered: this may not have been done.</source>
        <translation>Соединение прервалось до ответа сервиса: возможно, это не выполнено.</translation>
    </message>
</context>
<context>
    <name>CallModel</name>
    <message>
        <source>The operation could not be completed.</source>
        <translation>Не удалось выполнить операцию.</translation>
    </message>
</context>
<context>
    <name>CallRow</name>
    <message>
        <source>No transcript kept</source>
        <translation>Текст не сохранён</translation>
    </message>
</context>
<context>
    <name>Default</name>
    <message>
        <source>Something went wrong. Please try again.</source>
        <translation>Что-то пошло не так. Попробуйте ещё раз.</translation>
    </message>
    <message>
        <source>No connection</source>
        <translation>Нет соединения</translation>
    </message>
    <message>
        <source>Check the internet and try again.</source>
        <translation>Проверьте интернет и попробуйте снова.</translation>
    </message>
    <message>
        <source>Apple did not return a sign-in token.</source>
        <translation>Apple не вернул токен входа.</translation>
    </message>
    <message>
        <source>Sign-in failed. Please try again.</source>
        <translation>Не удалось войти. Попробуйте ещё раз.</translation>
    </message>
    <message>
        <source>The sign-in could not receive Google's answer.</source>
        <translation>Не удалось получить ответ Google для входа.</translation>
    </message>
    <message>
        <source>The web browser could not be opened to sign in.</source>
        <translation>Не удалось открыть браузер для входа.</translation>
    </message>
    <message>
        <source>This sign-in method is not set up yet.</source>
        <translation>Этот способ входа ещё не настроен.</translation>
    </message>
    <message>
        <source>You can close this page and go back to KIRUN.</source>
        <translation>Можно закрыть эту страницу и вернуться в KIRUN.</translation>
    </message>
    <message>
        <source>Microphone access is off</source>
        <translation>Доступ к микрофону выключен</translation>
    </message>
</context>
<context>
    <name>History</name>
    <message>
        <source>%1 min</source>
        <translation>%1 мин</translation>
    </message>
</context>
<context>
    <name>LiveKitRoom</name>
    <message>
        <source>Could not connect to the call's media server.</source>
        <translation>Не удалось подключиться к медиасерверу звонка.</translation>
    </message>
    <message>
        <source>The microphone cannot be switched on before the call is connected.</source>
        <translation>Микрофон нельзя включить до подключения к звонку.</translation>
    </message>
    <message>
        <source>The microphone could not be switched on.</source>
        <translation>Не удалось включить микрофон.</translation>
    </message>
    <message>
        <source>The call's media server refused this call.</source>
        <translation>Медиасервер звонка отклонил этот звонок.</translation>
    </message>
</context>
<context>
    <name>Mac</name>
    <message>
        <source>Calls</source>
        <translation>Звонки</translation>
    </message>
    <message>
        <source>Conversations</source>
        <translation>Разговоры</translation>
    </message>
    <message>
        <source>Spaces</source>
        <translation>Страницы</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>Выйти</translation>
    </message>
    <message>
        <source>Interface language</source>
        <translation>Язык интерфейса</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Настройка</translation>
    </message>
    <message>
        <source>Call link %1</source>
        <translation>Ссылка на звонок %1</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <source>New message</source>
        <translation>Новое сообщение</translation>
    </message>
    <message>
        <source>New call proposal</source>
        <translation>Новое предложение звонка</translation>
    </message>
    <message>
        <source>New message request</source>
        <translation>Новый запрос на переписку</translation>
    </message>
    <message>
        <source>Your call proposal was accepted</source>
        <translation>Ваше предложение звонка принято</translation>
    </message>
    <message>
        <source>A call was planned</source>
        <translation>Звонок запланирован</translation>
    </message>
    <message>
        <source>A planned call was moved</source>
        <translation>Запланированный звонок перенесён</translation>
    </message>
    <message>
        <source>A planned call was cancelled</source>
        <translation>Запланированный звонок отменён</translation>
    </message>
    <message>
        <source>A call starts soon</source>
        <translation>Скоро начнётся звонок</translation>
    </message>
</context>
<context>
    <name>PersonCalls</name>
    <message>
        <source>Calls</source>
        <translation>Звонки</translation>
    </message>
    <message>
        <source>Show all %1</source>
        <translation>Показать все (%1)</translation>
    </message>
</context>
<context>
    <name>kirun::room</name>
    <message>
        <source>The media room library cannot be loaded.</source>
        <translation>Не удаётся загрузить библиотеку медиакомнаты.</translation>
    </message>
    <message>
        <source>The media room library is damaged: it lacks functions the app needs.</source>
        <translation>Библиотека медиакомнаты повреждена: в ней нет нужных приложению функций.</translation>
    </message>
    <message>
        <source>The media room library is missing. Run scripts/setup to install it.</source>
        <translation>Библиотека медиакомнаты не найдена. Запустите scripts/setup, чтобы установить её.</translation>
    </message>
    <message>
        <source>The media room library is version %1, but this build needs %2. Run scripts/setup.</source>
        <translation>Версия библиотеки медиакомнаты — %1, а этой сборке нужна %2. Запустите scripts/setup.</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>неизвестна</translation>
    </message>
</context>
</TS>
