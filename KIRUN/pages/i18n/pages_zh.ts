<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh">
<context>
    <name>Default</name>
    <message>
        <source>A page of its own with its nickname and logo. People who write to it reach you in Conversations, and you answer as the company.</source>
        <translation>一个拥有独立昵称和标志的页面。给它写信的人会在“对话”中联系到你，你以公司的身份回复。</translation>
    </message>
    <message>
        <source>Company name</source>
        <translation>公司名称</translation>
    </message>
    <message>
        <source>Delete page</source>
        <translation>删除页面</translation>
    </message>
    <message>
        <source>Delete this page?</source>
        <translation>删除此页面？</translation>
    </message>
    <message>
        <source>New company page</source>
        <translation>新的公司页面</translation>
    </message>
    <message>
        <source>Choose a logo</source>
        <translation>选择标志</translation>
    </message>
    <message>
        <source>Remove logo</source>
        <translation>移除标志</translation>
    </message>
    <message>
        <source>Tap the circle to add a logo</source>
        <translation>点按圆圈添加标志</translation>
    </message>
    <message>
        <source>The link stops opening at once. The nickname stays yours for 30 days.</source>
        <translation>链接会立即失效。昵称将为你保留 30 天。</translation>
    </message>
    <message>
        <source>This picture could not be read.</source>
        <translation>无法读取此图片。</translation>
    </message>
    <message>
        <source>Pictures of this kind cannot be read. Choose a JPEG or PNG picture.</source>
        <translation>无法读取此类图片。请选择 JPEG 或 PNG 图片。</translation>
    </message>
    <message>
        <source>This picture is too large to be read. Save it as a JPEG and choose it again.</source>
        <translation>此图片太大，无法读取。请将其另存为 JPEG 后重新选择。</translation>
    </message>
</context>
<context>
    <name>Mac</name>
    <message>
        <source>+ Add page</source>
        <translation>+ 添加页面</translation>
    </message>
    <message>
        <source>About me</source>
        <translation>关于我</translation>
    </message>
    <message>
        <source>About the company</source>
        <translation>关于公司</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Add link</source>
        <translation>添加链接</translation>
    </message>
    <message>
        <source>Add project</source>
        <translation>添加项目</translation>
    </message>
    <message>
        <source>Add work</source>
        <translation>添加作品</translation>
    </message>
    <message>
        <source>City or country</source>
        <translation>城市或国家</translation>
    </message>
    <message>
        <source>Create page</source>
        <translation>创建页面</translation>
    </message>
    <message>
        <source>Delete page</source>
        <translation>删除页面</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>Done: the page in 12 languages</source>
        <translation>完成：页面已有 12 种语言</translation>
    </message>
    <message>
        <source>Draft</source>
        <translation>草稿</translation>
    </message>
    <message>
        <source>Find by nickname in the app</source>
        <translation>在应用中按昵称查找</translation>
    </message>
    <message>
        <source>Google and other search engines will find the page</source>
        <translation>Google 和其他搜索引擎会找到此页面</translation>
    </message>
    <message>
        <source>Latin letters, digits and _, from 5 to 32 characters, starts with a letter. You can change the nickname: the old address leads to the new one for 30 more days.</source>
        <translation>拉丁字母、数字和 _，5 到 32 个字符，以字母开头。你可以更改昵称：旧地址在 30 天内会跳转到新地址。</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>链接</translation>
    </message>
    <message>
        <source>Messages from strangers</source>
        <translation>陌生人的消息</translation>
    </message>
    <message>
        <source>Nickname</source>
        <translation>昵称</translation>
    </message>
    <message>
        <source>Nobody can open it by the link</source>
        <translation>任何人都无法通过链接打开</translation>
    </message>
    <message>
        <source>Only by the exact nickname: KIRUN has no lists of people</source>
        <translation>仅限精确昵称：KIRUN 没有人员列表</translation>
    </message>
    <message>
        <source>Open any language and see how people see it:</source>
        <translation>打开任意语言，看看别人眼中的样子：</translation>
    </message>
    <message>
        <source>Page QR code</source>
        <translation>页面二维码</translation>
    </message>
    <message>
        <source>Page address</source>
        <translation>页面地址</translation>
    </message>
    <message>
        <source>Page is off</source>
        <translation>页面已关闭</translation>
    </message>
    <message>
        <source>Page is published</source>
        <translation>页面已发布</translation>
    </message>
    <message>
        <source>Personal</source>
        <translation>个人</translation>
    </message>
    <message>
        <source>Projects</source>
        <translation>项目</translation>
    </message>
    <message>
        <source>QR code</source>
        <translation>二维码</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>移除</translation>
    </message>
    <message>
        <source>Save image</source>
        <translation>保存图片</translation>
    </message>
    <message>
        <source>Services · up to 10</source>
        <translation>服务 · 最多 10 个</translation>
    </message>
    <message>
        <source>Show in search engines</source>
        <translation>在搜索引擎中显示</translation>
    </message>
    <message>
        <source>Skills · up to 10</source>
        <translation>技能 · 最多 10 个</translation>
    </message>
    <message>
        <source>Some languages did not translate. We will try again on the next save.</source>
        <translation>部分语言未能翻译。我们会在下次保存时重试。</translation>
    </message>
    <message>
        <source>There are unsaved changes</source>
        <translation>有未保存的更改</translation>
    </message>
    <message>
        <source>They go to Requests until you answer</source>
        <translation>在你回复之前，它们会进入“请求”</translation>
    </message>
    <message>
        <source>Translating into 11 languages…</source>
        <translation>正在翻译成 11 种语言…</translation>
    </message>
    <message>
        <source>Turn it off and it disappears at once</source>
        <translation>关闭后会立即消失</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>We translate into the other 11 languages ourselves</source>
        <translation>其他 11 种语言由我们来翻译</translation>
    </message>
    <message>
        <source>What the company does</source>
        <translation>公司的业务</translation>
    </message>
    <message>
        <source>Who I am, in one line</source>
        <translation>一句话介绍我</translation>
    </message>
    <message>
        <source>Who can find me</source>
        <translation>谁可以找到我</translation>
    </message>
    <message>
        <source>Works</source>
        <translation>作品</translation>
    </message>
    <message>
        <source>not valid</source>
        <translation>无效</translation>
    </message>
    <message>
        <source>original</source>
        <translation>原文</translation>
    </message>
    <message>
        <source>reserved</source>
        <translation>已保留</translation>
    </message>
    <message>
        <source>taken</source>
        <translation>已被占用</translation>
    </message>
    <message>
        <source>up to 5</source>
        <translation>最多 5 个</translation>
    </message>
    <message>
        <source>up to 5 pages</source>
        <translation>最多 5 个页面</translation>
    </message>
    <message>
        <source>your nickname</source>
        <translation>你的昵称</translation>
    </message>
    <message>
        <source>✓ free</source>
        <translation>✓ 可用</translation>
    </message>
</context>
<context>
    <name>Pages</name>
    <message>
        <source>Just paste a link to your app in the App Store or Google Play: its name, icon and screenshots will appear by themselves.</source>
        <translation>只需粘贴你的应用在 App Store 或 Google Play 的链接：名称、图标和截图会自动出现。</translation>
    </message>
    <message>
        <source>Link: App Store, Google Play or website</source>
        <translation>链接：App Store、Google Play 或网站</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>图片</translation>
    </message>
    <message>
        <source>Remove picture</source>
        <translation>移除图片</translation>
    </message>
    <message>
        <source>Second link, e.g. Google Play</source>
        <translation>第二个链接，例如 Google Play</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>标题</translation>
    </message>
</context>
</TS>
