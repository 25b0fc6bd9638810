<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk">
<context>
    <name>APIError</name>
    <message>
        <source>No connection. Check the internet and try again.</source>
        <translation>Немає з’єднання. Перевірте інтернет і спробуйте ще раз.</translation>
    </message>
    <message>
        <source>Sign-in failed. Please try again.</source>
        <translation>Не вдалося увійти. Спробуйте ще раз.</translation>
    </message>
    <message>
        <source>The secure storage is locked or unavailable. Unlock your keyring and try again.</source>
        <translation>Захищене сховище заблоковане або недоступне. Розблокуйте в’язку ключів і спробуйте ще раз.</translation>
    </message>
    <message>
        <source>The service's answer could not be read. Please try again later.</source>
        <translation>Не вдалося прочитати відповідь сервісу. Спробуйте пізніше.</translation>
    </message>
    <message>
        <source>The connection was lost before the service answered: this may not have been done.</source>
        <translation>З’єднання обірвалося до відповіді сервісу: можливо, це не виконано.</translation>
    </message>
</context>
<context>
    <name>CallModel</name>
    <message>
        <source>The operation could not be completed.</source>
        <translation>Не вдалося виконати операцію.</translation>
    </message>
</context>
<context>
    <name>CallRow</name>
    <message>
        <source>No transcript kept</source>
        <translation>Текст не збережено</translation>
    </message>
</context>
<context>
    <name>Default</name>
    <message>
        <source>Something went wrong. Please try again.</source>
        <translation>Щось пішло не так. Спробуйте ще раз.</translation>
    </message>
    <message>
        <source>No connection</source>
        <translation>Немає з’єднання</translation>
    </message>
    <message>
        <source>Check the internet and try again.</source>
        <translation>Перевірте інтернет і спробуйте ще раз.</translation>
    </message>
    <message>
        <source>Apple did not return a sign-in token.</source>
        <translation>Apple не повернув токен входу.</translation>
    </message>
    <message>
        <source>Sign-in failed. Please try again.</source>
        <translation>Не вдалося увійти. Спробуйте ще раз.</translation>
    </message>
    <message>
        <source>The sign-in could not receive Google's answer.</source>
        <translation>Не вдалося отримати відповідь Google для входу.</translation>
    </message>
    <message>
        <source>The web browser could not be opened to sign in.</source>
        <translation>Не вдалося відкрити браузер для входу.</translation>
    </message>
    <message>
        <source>This sign-in method is not set up yet.</source>
        <translation>Цей спосіб входу ще не налаштовано.</translation>
    </message>
    <message>
        <source>You can close this page and go back to KIRUN.</source>
        <translation>Можна закрити цю сторінку й повернутися до KIRUN.</translation>
    </message>
    <message>
        <source>Microphone access is off</source>
        <translation>Доступ до мікрофона вимкнено</translation>
    </message>
</context>
<context>
    <name>History</name>
    <message>
        <source>%1 min</source>
        <translation>%1 хв</translation>
    </message>
</context>
<context>
    <name>LiveKitRoom</name>
    <message>
        <source>Could not connect to the call's media server.</source>
        <translation>Не вдалося підключитися до медіасервера дзвінка.</translation>
    </message>
    <message>
        <source>The microphone cannot be switched on before the call is connected.</source>
        <translation>Мікрофон не можна ввімкнути, доки дзвінок не підключено.</translation>
    </message>
    <message>
        <source>The microphone could not be switched on.</source>
        <translation>Не вдалося ввімкнути мікрофон.</translation>
    </message>
    <message>
        <source>The call's media server refused this call.</source>
        <translation>Медіасервер дзвінка відхилив цей дзвінок.</translation>
    </message>
</context>
<context>
    <name>Mac</name>
    <message>
        <source>Calls</source>
        <translation>Дзвінки</translation>
    </message>
    <message>
        <source>Conversations</source>
        <translation>Розмови</translation>
    </message>
    <message>
        <source>Spaces</source>
        <translation>Сторінки</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Налаштування</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>Вийти</translation>
    </message>
    <message>
        <source>Interface language</source>
        <translation>Мова інтерфейсу</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Налаштування профілю</translation>
    </message>
    <message>
        <source>Call link %1</source>
        <translation>Посилання на дзвінок %1</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрити</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Відкрити</translation>
    </message>
    <message>
        <source>New message</source>
        <translation>Нове повідомлення</translation>
    </message>
    <message>
        <source>New call proposal</source>
        <translation>Нова пропозиція дзвінка</translation>
    </message>
    <message>
        <source>New message request</source>
        <translation>Новий запит на листування</translation>
    </message>
    <message>
        <source>Your call proposal was accepted</source>
        <translation>Вашу пропозицію дзвінка прийнято</translation>
    </message>
    <message>
        <source>A call was planned</source>
        <translation>Дзвінок заплановано</translation>
    </message>
    <message>
        <source>A planned call was moved</source>
        <translation>Запланований дзвінок перенесено</translation>
    </message>
    <message>
        <source>A planned call was cancelled</source>
        <translation>Запланований дзвінок скасовано</translation>
    </message>
    <message>
        <source>A call starts soon</source>
        <translation>Незабаром почнеться дзвінок</translation>
    </message>
</context>
<context>
    <name>PersonCalls</name>
    <message>
        <source>Calls</source>
        <translation>Дзвінки</translation>
    </message>
    <message>
        <source>Show all %1</source>
        <translation>Показати всі (%1)</translation>
    </message>
</context>
<context>
    <name>kirun::room</name>
    <message>
        <source>The media room library cannot be loaded.</source>
        <translation>Не вдається завантажити бібліотеку медіакімнати.</translation>
    </message>
    <message>
        <source>The media room library is damaged: it lacks functions the app needs.</source>
        <translation>Бібліотека медіакімнати пошкоджена: у ній бракує потрібних застосунку функцій.</translation>
    </message>
    <message>
        <source>The media room library is missing. Run scripts/setup to install it.</source>
        <translation>Бібліотеки медіакімнати немає. Запустіть scripts/setup, щоб установити її.</translation>
    </message>
    <message>
        <source>The media room library is version %1, but this build needs %2. Run scripts/setup.</source>
        <translation>Версія бібліотеки медіакімнати — %1, а цій збірці потрібна %2. Запустіть scripts/setup.</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>невідома</translation>
    </message>
</context>
</TS>
