<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>Default</name>
    <message>
        <source>A page of its own with its nickname and logo. People who write to it reach you in Conversations, and you answer as the company.</source>
        <translation>Отдельная страница со своим ником и логотипом. Кто напишет на неё, попадёт к вам в «Разговоры», а вы ответите от имени компании.</translation>
    </message>
    <message>
        <source>Company name</source>
        <translation>Название компании</translation>
    </message>
    <message>
        <source>Delete page</source>
        <translation>Удалить страницу</translation>
    </message>
    <message>
        <source>Delete this page?</source>
        <translation>Удалить эту страницу?</translation>
    </message>
    <message>
        <source>New company page</source>
        <translation>Новая страница компании</translation>
    </message>
    <message>
        <source>Choose a logo</source>
        <translation>Выбрать логотип</translation>
    </message>
    <message>
        <source>Remove logo</source>
        <translation>Убрать логотип</translation>
    </message>
    <message>
        <source>Tap the circle to add a logo</source>
        <translation>Нажмите на круг, чтобы добавить логотип</translation>
    </message>
    <message>
        <source>The link stops opening at once. The nickname stays yours for 30 days.</source>
        <translation>Ссылка сразу перестанет открываться. Ник останется за вами 30 дней.</translation>
    </message>
    <message>
        <source>This picture could not be read.</source>
        <translation>Не удалось прочитать это изображение.</translation>
    </message>
    <message>
        <source>Pictures of this kind cannot be read. Choose a JPEG or PNG picture.</source>
        <translation>Изображения такого типа не читаются. Выберите изображение JPEG или PNG.</translation>
    </message>
    <message>
        <source>This picture is too large to be read. Save it as a JPEG and choose it again.</source>
        <translation>Это изображение слишком большое, чтобы его прочитать. Сохраните его в формате JPEG и выберите снова.</translation>
    </message>
</context>
<context>
    <name>Mac</name>
    <message>
        <source>+ Add page</source>
        <translation>+ Добавить страницу</translation>
    </message>
    <message>
        <source>About me</source>
        <translation>Обо мне</translation>
    </message>
    <message>
        <source>About the company</source>
        <translation>О компании</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>Add link</source>
        <translation>Добавить ссылку</translation>
    </message>
    <message>
        <source>Add project</source>
        <translation>Добавить проект</translation>
    </message>
    <message>
        <source>Add work</source>
        <translation>Добавить работу</translation>
    </message>
    <message>
        <source>City or country</source>
        <translation>Город или страна</translation>
    </message>
    <message>
        <source>Create page</source>
        <translation>Создать страницу</translation>
    </message>
    <message>
        <source>Delete page</source>
        <translation>Удалить страницу</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Готово</translation>
    </message>
    <message>
        <source>Done: the page in 12 languages</source>
        <translation>Готово: страница на 12 языках</translation>
    </message>
    <message>
        <source>Draft</source>
        <translation>Черновик</translation>
    </message>
    <message>
        <source>Find by nickname in the app</source>
        <translation>Поиск по нику в приложении</translation>
    </message>
    <message>
        <source>Google and other search engines will find the page</source>
        <translation>Google и другие поисковики найдут страницу</translation>
    </message>
    <message>
        <source>Latin letters, digits and _, from 5 to 32 characters, starts with a letter. You can change the nickname: the old address leads to the new one for 30 more days.</source>
        <translation>Латинские буквы, цифры и _, от 5 до 32 символов, начинается с буквы. Ник можно сменить: старый адрес ещё 30 дней ведёт на новый.</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>Ссылки</translation>
    </message>
    <message>
        <source>Messages from strangers</source>
        <translation>Сообщения от незнакомых</translation>
    </message>
    <message>
        <source>Nickname</source>
        <translation>Ник</translation>
    </message>
    <message>
        <source>Nobody can open it by the link</source>
        <translation>По ссылке её никто не откроет</translation>
    </message>
    <message>
        <source>Only by the exact nickname: KIRUN has no lists of people</source>
        <translation>Только по точному нику: в KIRUN нет списков людей</translation>
    </message>
    <message>
        <source>Open any language and see how people see it:</source>
        <translation>Откройте любой язык и посмотрите, как её видят люди:</translation>
    </message>
    <message>
        <source>Page QR code</source>
        <translation>QR-код страницы</translation>
    </message>
    <message>
        <source>Page address</source>
        <translation>Адрес страницы</translation>
    </message>
    <message>
        <source>Page is off</source>
        <translation>Страница выключена</translation>
    </message>
    <message>
        <source>Page is published</source>
        <translation>Страница опубликована</translation>
    </message>
    <message>
        <source>Personal</source>
        <translation>Личная</translation>
    </message>
    <message>
        <source>Projects</source>
        <translation>Проекты</translation>
    </message>
    <message>
        <source>QR code</source>
        <translation>QR-код</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Save image</source>
        <translation>Сохранить изображение</translation>
    </message>
    <message>
        <source>Services · up to 10</source>
        <translation>Услуги · до 10</translation>
    </message>
    <message>
        <source>Show in search engines</source>
        <translation>Показывать в поисковиках</translation>
    </message>
    <message>
        <source>Skills · up to 10</source>
        <translation>Навыки · до 10</translation>
    </message>
    <message>
        <source>Some languages did not translate. We will try again on the next save.</source>
        <translation>Некоторые языки не перевелись. Попробуем снова при следующем сохранении.</translation>
    </message>
    <message>
        <source>There are unsaved changes</source>
        <translation>Есть несохранённые изменения</translation>
    </message>
    <message>
        <source>They go to Requests until you answer</source>
        <translation>Они попадают в «Запросы», пока вы не ответите</translation>
    </message>
    <message>
        <source>Translating into 11 languages…</source>
        <translation>Переводим на 11 языков…</translation>
    </message>
    <message>
        <source>Turn it off and it disappears at once</source>
        <translation>Выключите — и она сразу исчезнет</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Обновить</translation>
    </message>
    <message>
        <source>We translate into the other 11 languages ourselves</source>
        <translation>На остальные 11 языков переводим сами</translation>
    </message>
    <message>
        <source>What the company does</source>
        <translation>Чем занимается компания</translation>
    </message>
    <message>
        <source>Who I am, in one line</source>
        <translation>Кто я, в одной строке</translation>
    </message>
    <message>
        <source>Who can find me</source>
        <translation>Кто может меня найти</translation>
    </message>
    <message>
        <source>Works</source>
        <translation>Работы</translation>
    </message>
    <message>
        <source>not valid</source>
        <translation>недопустим</translation>
    </message>
    <message>
        <source>original</source>
        <translation>оригинал</translation>
    </message>
    <message>
        <source>reserved</source>
        <translation>зарезервирован</translation>
    </message>
    <message>
        <source>taken</source>
        <translation>занят</translation>
    </message>
    <message>
        <source>up to 5</source>
        <translation>до 5</translation>
    </message>
    <message>
        <source>up to 5 pages</source>
        <translation>до 5 страниц</translation>
    </message>
    <message>
        <source>your nickname</source>
        <translation>ваш ник</translation>
    </message>
    <message>
        <source>✓ free</source>
        <translation>✓ свободен</translation>
    </message>
</context>
<context>
    <name>Pages</name>
    <message>
        <source>Just paste a link to your app in the App Store or Google Play: its name, icon and screenshots will appear by themselves.</source>
        <translation>Просто вставьте ссылку на приложение в App Store или Google Play: название, иконка и скриншоты появятся сами.</translation>
    </message>
    <message>
        <source>Link: App Store, Google Play or website</source>
        <translation>Ссылка: App Store, Google Play или сайт</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Изображение</translation>
    </message>
    <message>
        <source>Remove picture</source>
        <translation>Убрать изображение</translation>
    </message>
    <message>
        <source>Second link, e.g. Google Play</source>
        <translation>Вторая ссылка, например Google Play</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Название</translation>
    </message>
</context>
</TS>
